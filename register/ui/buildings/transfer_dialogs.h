#pragma once

#include "core/ui/kit.h"
#include "register/store/buildings.h"

namespace zumiro {

/// Picks the building that a taxpayer takes over, among those sold in the fiscal year.
class TCladCumpF : public Dialog {
public:
    explicit TCladCumpF(Desktop& desktop);

    /// The seller's row.
    std::optional<Pag2> AlegeCladireVanduta();

private:
    Grid<SoldBuilding>* const SMDBGrid2;
};

/// Records the sale of a building.
class TCladVanzF : public Dialog {
public:
    explicit TCladVanzF(Desktop& desktop);

    /// Gives the building as it was saved.
    std::optional<Pag2> ShowVanzare(const Pag2& building);

private:
    bool check() override;

    Pag2 building_;
    QDateEdit* const DataVanz = ui::dateEdit("DataVanz");
    QLineEdit* const ObsOut = ui::sized(ui::textEdit("ObsOut", 120), 340);
};

} // namespace zumiro
