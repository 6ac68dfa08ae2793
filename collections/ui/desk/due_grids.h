#pragma once

#include "collections/rules/amounts_due.h"
#include "core/ui/kit.h"

namespace zumiro {

/// The desk's three lists of debts, each with the column in which the cashier types what is paid.
class DueGrids : public QWidget {
public:
    /// `typed` runs after every change of an amount, `escaped` on Esc in a cell.
    DueGrids(const ui::Handler& typed, const ui::Handler& escaped);

    void setAmounts(const AmountsDue& due);
    /// With what was typed.
    AmountsDue amounts() const;

    void commitEdit();
    void cancelEdit();
    /// On the first amount that can be typed.
    void focusFirst();

private:
    template <class Row>
    void connectGrid(Grid<Row>* grid, const ui::Handler& typed, const ui::Handler& escaped);
    std::array<GridView*, 3> all() const { return {SMDBGrid2, SMDBGrid1, SMDBGrid3}; }

    Grid<TaxDue>* const SMDBGrid2;
    Grid<FeeDue>* const SMDBGrid1;
    Grid<DebitDue>* const SMDBGrid3;
};

} // namespace zumiro
