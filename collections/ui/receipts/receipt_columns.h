#pragma once

#include "collections/rules/receipt.h"
#include "core/ui/kit/grid.h"

namespace zumiro {

/// The content grids show so many lines of a receipt whole before they scroll.
inline constexpr int receiptLinesShown = 5;

/// Reads a column that all the lines of a receipt share.
template <class Column>
auto ofHead(Column Chitante::*column)
{
    return [column](const Receipt& receipt) { return receipt.head().*column; };
}

/// The titles of the two penalties, which the cancelled receipts name as their register does.
struct PenaltyTitles {
    const char* MAJOREST = "Majorari\nramasita";
    const char* MAJOR = "Majorari";
};

/// The given columns, followed by those of a receipt line's six amounts and its total.
template <class Row, class PartsOf>
std::vector<GridColumn<Row>> withAmounts(std::vector<GridColumn<Row>> columns, PartsOf partsOf,
                                         PenaltyTitles titles = {})
{
    const std::pair<const char*, Lei ReceiptParts::*> amounts[] = {
        {"Ramasita", &ReceiptParts::RESTANTA}, {titles.MAJOREST, &ReceiptParts::MAJOREST},
        {"Plusuri", &ReceiptParts::DEPOZIT},   {"Curente", &ReceiptParts::CURENT},
        {titles.MAJOR, &ReceiptParts::MAJOR},  {"Reducere", &ReceiptParts::REDUCERE},
    };
    for (const auto& [title, part] : amounts) {
        columns.emplace_back(
            title, 60,
            [partsOf, part = part](const Row& row) { return Lei(std::invoke(partsOf, row).*part); },
            CellFormat{.blankZero = true});
    }
    columns.emplace_back(
        "TOTAL", 70, [partsOf](const Row& row) { return std::invoke(partsOf, row).total(); },
        CellFormat{.look = {.background = ui::colour::paleYellow, .bold = true}});
    return columns;
}

} // namespace zumiro
