#pragma once

#include "core/rules/rows.h"
#include "core/ui/admin/setting_controls.h"

namespace zumiro {

/// The localities with their zone and rank. Its changes are stored at once.
class ZonesPanel : public QWidget {
public:
    ZonesPanel(Desktop& desktop, SettingControls& controls);

    void reload();

private:
    void AddButClick();
    void ModButClick();
    void DelButClick();
    void edit(const QString& title, const DefZone& zone);

    Desktop& desktop_;
    QComboBox* const ComboBox2;
    QComboBox* const ComboBox3;
    Grid<DefZone>* const SMDBGrid1 =
        ui::grid<DefZone>("SMDBGrid1", {
                                           {"Localitatea", 300, &DefZone::LOCALIT},
                                           {"Zona", 70, &DefZone::ZONA, {.align = Qt::AlignHCenter}},
                                           {"Rangul", 70, &DefZone::RANG, {.align = Qt::AlignHCenter}},
                                       });
    QPushButton* const AddBut = ui::button("AddBut", "Adauga", Icon::Add, [this] { AddButClick(); });
    QPushButton* const ModBut = ui::button("ModBut", "Modifica", Icon::Edit, [this] { ModButClick(); });
    QPushButton* const DelBut = ui::button("DelBut", "Sterge", Icon::Delete, [this] { DelButClick(); });
};

class TAddZonaF : public Dialog {
public:
    explicit TAddZonaF(Desktop& desktop);

    /// Lets the user complete the locality, which is new when it has no ID, and stores it.
    std::optional<Id> EditZona(const QString& title, const DefZone& zone);

private:
    bool check() override;

    QLineEdit* const TarlaEdit = ui::upperEdit("TarlaEdit", 32);
    QComboBox* const ZonaBox = ui::combo("ZonaBox", zoneNames);
    QComboBox* const RangBox = ui::combo("RangBox", rankNames);
    Id id_ = 0;
};

} // namespace zumiro
