/*
 * Shows the buildings of one taxpayer file in a grid whose rows carry the stored building together
 * with its tax. The base page hands a taxpayer to load, and the six buttons built by the member
 * initialisers below pass their clicks to the handlers of this class.
 */
#pragma once

#include "register/rules/building_tax.h"
#include "register/ui/window/file_page.h"

namespace zumiro {

/// The buildings of a file, each with its tax.
class BuildingsPage : public FilePage {
public:
    explicit BuildingsPage(Desktop& desktop);

private:
    // Derives from Pag2, so one grid row serves as the stored building too. Converting it to Pag2
    // copies the building and drops the two members added here.
    struct Line : Pag2 {
        bool naturalPerson;
        BuildingTax tax;
    };
    static std::vector<GridColumn<Line>> columns();

    void load(const Gospodar& taxpayer) override;
    void reloadAt(const Pag2& building);
    void C1AfterOpen();
    // Dereferences the current row without a check, so a building must be current when this is
    // called. The result is a copy and outlives a reload of the grid.
    Pag2 selected() const { return *SMDBGrid4->current(); }

    void CladAddClick();
    void CladEditClick();
    void CladDelClick();
    void CladFisaClick();
    void CladCumpBClick();
    void CladVanzBClick();

    Grid<Line>* const SMDBGrid4 = ui::grid("SMDBGrid4", columns());
    /// The tax is the last of twenty columns, and so usually out of sight.
    QLabel* const taxLabel_ = ui::valueLabel("ImpozitLab");
    QPushButton* const CladAdd =
        ui::button("CladAdd", "Adauga Cladire", Icon::Add, [this] { CladAddClick(); });
    QPushButton* const CladEdit =
        ui::button("CladEdit", "Modifica Cladire", Icon::Edit, [this] { CladEditClick(); });
    QPushButton* const CladDel =
        ui::button("CladDel", "Sterge Cladire", Icon::Delete, [this] { CladDelClick(); });
    QPushButton* const CladFisa =
        ui::button("CladFisa", "Fisa de calcul", Icon::Calculator, [this] { CladFisaClick(); });
    QPushButton* const CladCumpB =
        ui::button("CladCumpB", "Cumparare", Icon::Import, [this] { CladCumpBClick(); });
    QPushButton* const CladVanzB =
        ui::button("CladVanzB", "Vanzare", Icon::Export, [this] { CladVanzBClick(); });
};

} // namespace zumiro
