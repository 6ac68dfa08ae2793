#pragma once

#include "core/rules/units.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace zumiro {

/// The rows of a whole table, found by taxpayer. Those of one taxpayer keep the table's order.
template <class Row>
class ByTaxpayer {
public:
    ByTaxpayer() = default;
    explicit ByTaxpayer(std::vector<Row> rows)
    {
        if (std::ranges::is_sorted(rows, {}, &Row::IDGOS)) {
            rows_ = std::move(rows);
            return;
        }
        // Sorting positions moves each of the wide rows only once.
        std::vector<std::pair<Id, std::size_t>> order;
        order.reserve(rows.size());
        for (const Row& row : rows)
            order.emplace_back(row.IDGOS, order.size());
        std::ranges::sort(order);
        rows_.reserve(rows.size());
        for (const auto& [IDGOS, position] : order)
            rows_.push_back(std::move(rows[position]));
    }

    std::span<const Row> of(Id IDGOS) const
    {
        const auto first = std::ranges::lower_bound(rows_, IDGOS, {}, &Row::IDGOS);
        return {first, std::find_if(first, rows_.end(), [&](const Row& row) { return row.IDGOS != IDGOS; })};
    }

    /// For the pages that have one row for each taxpayer: an empty row when it is missing.
    const Row& one(Id IDGOS) const
    {
        static const Row empty;
        const auto rows = of(IDGOS);
        return rows.empty() ? empty : rows.front();
    }

    /// In the order of IDGOS.
    std::span<const Row> all() const { return rows_; }

private:
    std::vector<Row> rows_;
};

/// sumOf(lines, &Chitante::TOTAL), or with a function of the row.
template <class Rows, class Amount>
Fixed sumOf(const Rows& rows, Amount amount)
{
    Fixed sum;
    for (const auto& row : rows)
        sum += std::invoke(amount, row);
    return sum;
}

} // namespace zumiro
