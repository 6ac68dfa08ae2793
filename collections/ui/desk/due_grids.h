#pragma once

#include "collections/rules/amounts_due.h"
#include "core/ui/kit.h"

namespace zumiro {

/// The desk's three lists of debts, each with the column in which the cashier types what is paid.
class DueGrids : public QWidget {
public:
    /// `typed` runs after every change of an amount. Esc in a cell drops what was typed there; the
    /// next Esc is the window's.
    explicit DueGrids(const ui::Handler& typed);

    void setAmounts(const AmountsDue& due);
    /// With what was typed.
    AmountsDue amounts() const;

    void commitEdit();
    void cancelEdit();
    /// On the first amount that can be typed.
    void focusFirst();

private:
    template <class Row>
    void connectGrid(Grid<Row>* grid, const ui::Handler& typed);
    std::array<GridView*, 3> all() const { return {SMDBGrid2, SMDBGrid1, SMDBGrid3}; }

    Grid<TaxDue>* const SMDBGrid2;
    Grid<FeeDue>* const SMDBGrid1;
    Grid<DebitDue>* const SMDBGrid3;
};

} // namespace zumiro
