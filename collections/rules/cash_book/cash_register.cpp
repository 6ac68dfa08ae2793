/*
 * Builds the pages of the cash register from its rows and condenses a day's net cash into a single
 * row. A page needs all earlier rows too, since its opening amount is summed from them each time.
 */
#include "collections/rules/cash_book/cash_register.h"

#include "collections/rules/receipt.h"

#include <algorithm>

namespace zumiro {

bool isPayoutWithoutDebit(const Chitante& line)
{
    return line.TIP == paymentOrder && line.IDGOS <= 0; // older folders leave the column blank
}

RegCasa dailySummaryRow(QDate DATAI, const QString& INCANUME, Lei netCash)
{
    // The negative IDRC keeps isManualEntry false. A netCash of -30 becomes PLATIT 30 and INCASAT
    // 0.
    return {.IDRC = -1,
            .DATAI = DATAI,
            .DOCJUS = QStringLiteral("Centralizator zilnic"),
            .INCANUME = INCANUME,
            .PLATIT = std::max<Lei>(-netCash, 0),
            .INCASAT = std::max<Lei>(netCash, 0)};
}

CashDay cashDay(std::span<const RegCasa> rows, QDate day, const QString& INCANUME)
{
    CashDay page{.day = day, .INCANUME = INCANUME};
    for (const RegCasa& row : rows) {
        if (!INCANUME.isEmpty() && row.INCANUME != INCANUME)
            continue;
        if (row.DATAI == day) {
            page.rows.push_back(row);
            page.INCASAT += row.INCASAT;
            page.PLATIT += row.PLATIT;
        } else if (row.DATAI.isValid() && row.DATAI < day) {
            // Rows may come in any order; later or undated ones are ignored.
            page.previous += row.INCASAT - row.PLATIT;
        }
    }
    // Receipts with PLATIT 0 sort before an operator's payments, and ties keep their incoming
    // order.
    std::ranges::stable_sort(page.rows, {},
                             [](const RegCasa& row) { return std::tie(row.INCANUME, row.PLATIT); });
    return page;
}

} // namespace zumiro
