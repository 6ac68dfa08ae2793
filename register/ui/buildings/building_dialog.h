#pragma once

#include "register/ui/buildings/building_fields.h"

class QStackedWidget;

namespace zumiro {

/// Enters or changes one building, or one part of a mixed building.
class TCladAddF : public Dialog {
public:
    explicit TCladAddF(Desktop& desktop);

    /// Changes the building, or adds one when none is given. Gives it as it was saved.
    std::optional<Pag2> ShowCladire(const Gospodar& owner, const std::optional<Pag2>& building);

private:
    void PregatesteCladire();
    void TipC1Change();
    bool isMixed() const { return TipC1->currentIndex() == 2; }
    BuildingFields& fields() const;
    void checkDates() const;
    Pag2 typed() const;
    bool check() override;

    bool naturalPerson_ = true;
    bool isNew_ = true;
    Pag2 building_;

    QComboBox* const TipC1 = ui::combo("TipC1", {"REZIDENTIALA", "NEREZIDENTIALA", "MIXTA"});
    QComboBox* const TipC2 = ui::combo("TipC2", {"REZIDENTIAL", "NEREZIDENTIAL"});
    QComboBox* const IDManual = ui::sized(ui::combo("IDManual"), 140);
    QWidget* const MixtPanel = ui::panel("MixtPanel", ui::row({"- Suprafata este folosita in scop", TipC2,
                                                               "apartinand cladirii cu ID", IDManual}));
    QStackedWidget* const PageControl1;
    /// A person's residential and non-residential pages, then a company's.
    std::vector<BuildingFields*> pages_;

    QDateEdit* const DataDob = ui::dateEdit("DataDob");
    QDateEdit* const DataIn = ui::dateEdit("DataIn");
    QLineEdit* const ObsIn = ui::textEdit("ObsIn", 120);
    QCheckBox* const DataVanzC = ui::checkBox("DataVanzC", "Instrainata la data de");
    QDateEdit* const DataVanz = ui::dateEdit("DataVanz");
    QDateEdit* const DataOut = ui::dateEdit("DataOut");
    QLineEdit* const ObsOut = ui::textEdit("ObsOut", 120);
    QLineEdit* const Adresa = ui::textEdit("Adresa", 80);
};

} // namespace zumiro
