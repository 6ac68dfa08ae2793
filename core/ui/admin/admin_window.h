#pragma once

#include "core/ui/admin/setting_controls.h"

class QListWidget;

namespace zumiro {

class FoldersPanel;
class UsersPanel;
class ZonesPanel;

/// The administration window: the town hall, its users and zones, and every rate.
class TForm4 : public Dialog {
public:
    explicit TForm4(Desktop& desktop);

    enum class Outcome { CarryOn, EndProgram };
    /// The program must end when another data folder was chosen.
    [[nodiscard]] Outcome ArataAdministrare();

private:
    QWidget* generalPage();
    void addSection(const QString& caption, Icon icon, QWidget* page);
    void addSections();
    void followSelection();

    bool check() override;
    bool buildingRatesAccepted();
    void requireLimits();
    NumberEdit* number(const QString& name) const;

    SettingControls controls_;
    QListWidget* const ListView1;
    QTabWidget* const PageControl1 = ui::pages("PageControl1", {});
    UsersPanel* const users_;
    FoldersPanel* const folders_;
    ZonesPanel* const zones_;
    Outcome outcome_ = Outcome::CarryOn;
};

} // namespace zumiro
