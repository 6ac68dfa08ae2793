/*
 * Writes one day of the cash register into a workbook template. The head gets the previous
 * balance, and the rows carry it forward entry by entry, so the last row ends with the day's
 * closing balance.
 */
#include "collections/documents/cash_book/cash_sheet.h"

#include "core/documents/xls_fillers.h"

namespace zumiro {

QString showCashSheet(const Session& session, const CashDay& page)
{
    TExportXLSModel model(session.folders, "RegCasa.xls");
    model.replace({
        {"#PRIMARIA", "U.A.T. " + session.settings.text("PrimariaLab")},
        {"#CONTABIL", session.settings.text("ContabilLab")},
        {"#CASIER", page.INCANUME.isEmpty() ? QString(" ") : page.INCANUME},
        // As the register window shows it above the day's entries.
        {"#SOLDINI", page.previous.toString()},
        {"#ZZ", Fixed(page.day.day())},
        {"#LL", Fixed(page.day.month())},
        {"#AA", Fixed(page.day.year())},
    });

    constexpr int dataRow = 6;
    xls::Sheet sheet = model.sheet();
    // A day without entries still asks for one row, never for zero.
    sheet.repeatRows(dataRow, dataRow, std::max(int(page.rows.size()), 1));
    Lei balance = page.previous;
    for (int count = 0; const RegCasa& entry : page.rows) {
        // The counter moves on here, so the first entry stands in row 6 and is numbered 1.
        const int row = dataRow + count++;
        balance += entry.INCASAT - entry.PLATIT;
        sheet.set(row, 1, Fixed(count));
        sheet.set(row, 2, entry.NR == 0 ? Value(QString("-")) : Value(Fixed(entry.NR)));
        sheet.set(row, 4, entry.DOCJUS);
        sheet.set(row, 5, entry.INCASAT);
        sheet.set(row, 6, entry.PLATIT);
        sheet.set(row, 8, balance);
    }
    return model.SalveazaSiArata();
}

} // namespace zumiro
