#pragma once

#include "core/rules/rows.h"
#include "core/ui/kit.h"

namespace zumiro {

/// The vehicles of one taxpayer, with their tax and their papers.
class TDetAutoF : public Dialog {
public:
    explicit TDetAutoF(Desktop& desktop);

    /// When nothing may be changed, the two records can still be printed.
    void ShowAuto(Id IDGOS, bool Modificabil);

private:
    using Reader = std::function<QString(const AutoDet&)>;

    QWidget* entryPanel();
    QWidget* removalPanel();
    /// A field that follows the current vehicle.
    QLineEdit* detail(const QString& name, Reader read);
    QLineEdit* dateDetail(const QString& name, int AutoDet::*day);

    void reload(std::optional<Id> IDDETA = {});
    void showCurrent();
    void AddAutoClick();
    void EditAutoClick();
    void DelAutoClick();

    Id IDGOS_ = 0;
    bool modificabil_ = false;
    std::vector<std::pair<QLineEdit*, Reader>> details_;

    Grid<AutoDet>* const DetGrid;
    QPushButton* AddAuto = nullptr;
    QPushButton* EditAuto = nullptr;
    QPushButton* DelAuto = nullptr;
    QPushButton* const ListPVD = ui::button("ListPVD", "Listeaza PV Luare in evidenta", Icon::Print);
    QPushButton* const ListPVV = ui::button("ListPVV", "Listeaza PV Scoatere din evidenta", Icon::Print);
    QPushButton* const ITL016B = ui::button("ITL016B", "Decl.pt.scoatere evid. ITL 016", Icon::Document);
};

} // namespace zumiro
