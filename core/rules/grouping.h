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
        if (!std::ranges::is_sorted(rows_, {}, &Row::IDGOS))
            sortByTaxpayer();
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (i == 0 || rows_[i].IDGOS != rows_[i - 1].IDGOS)
                firsts_.push_back({rows_[i].IDGOS, i});
        }
    }

    std::span<const Row> of(Id IDGOS) const
    {
        const auto first = std::ranges::lower_bound(firsts_, IDGOS, {}, &First::IDGOS);
        if (first == firsts_.end() || first->IDGOS != IDGOS)
            return {};
        const std::size_t end = first + 1 == firsts_.end() ? rows_.size() : (first + 1)->position;
        return std::span(rows_).subspan(first->position, end - first->position);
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
    /// Sorts positions, not the wide rows themselves; the order of a taxpayer's rows is kept.
    void sortByTaxpayer()
    {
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

    /// Where each taxpayer's rows begin: a search among these touches far less memory than among rows.
    struct First {
        Id IDGOS;
        std::size_t position;
    };

    std::vector<Row> rows_;
    std::vector<First> firsts_;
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
