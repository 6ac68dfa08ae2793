#pragma once

#include "core/rules/units.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace zumiro {

/// Puts at each position i the row that was at `order[i]`, in place: a large table is not copied, and
/// each row moves about once. `order` must hold each position once.
template <class Row>
void permute(std::vector<Row>& rows, std::vector<std::size_t> order)
{
    for (std::size_t start = 0; start < rows.size(); ++start) {
        if (order[start] == start)
            continue;
        Row first = std::move(rows[start]);
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t from = std::exchange(order[at], at);
            rows[at] = std::move(rows[from]);
            at = from;
        }
        rows[at] = std::move(first);
        order[at] = at;
    }
}

/// The rows of a whole table, found by taxpayer. Those of one taxpayer keep the table's order.
template <class Row>
class ByTaxpayer {
public:
    ByTaxpayer() = default;
    explicit ByTaxpayer(std::vector<Row> rows) : rows_(std::move(rows))
    {
        if (std::ranges::is_sorted(rows_, {}, &Row::IDGOS))
            return;
        // Sorting positions, not the wide rows themselves; the order of a taxpayer's rows is kept.
        std::vector<std::pair<Id, std::size_t>> keys;
        keys.reserve(rows_.size());
        for (const Row& row : rows_)
            keys.emplace_back(row.IDGOS, keys.size());
        std::ranges::sort(keys);
        std::vector<std::size_t> order;
        order.reserve(keys.size());
        for (const auto& key : keys)
            order.push_back(key.second);
        keys = {};
        permute(rows_, std::move(order));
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
