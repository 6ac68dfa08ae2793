/*
 * Builds two receipt lists cell by cell in a new workbook: receipts spread over budget accounts,
 * and receipts as issued. Both write the title rows, then the headings, then rule all the detail
 * rows in one step, and after that put in the values and a closing total. The account list has as
 * many columns as its blocks need, so the heading writer returns the column of the totals, on
 * which the styles, the sums and the last row depend.
 */
#include "collections/documents/cash_book/summaries.h"
#include "collections/rules/cash_book/receipt_tables.h"
#include "collections/rules/cash_book/receipt_totals.h"
#include "collections/store/cash_book/cash_book.h"
#include "core/documents/xls_fillers.h"
#include "core/store/lookups.h"
#include "platform/base/dates.h"

// The two summaries that have no template.

namespace zumiro {

namespace {

// The account list has a second heading row below this one, and its data starts two rows down; the
// list of issued receipts starts one row down.
constexpr int headingRow = 7;
// Columns 1 to 3 hold the roll number, the name and the document.
constexpr int firstAccountColumn = 4;

void writeTitle(xls::Sheet sheet, const Session& session, const SummaryScope& scope, int column,
                const QString& title)
{
    sheet.set(1, 1, "PRIMARIA " + session.settings.text("PrimariaLab"), "bold");
    sheet.setRow(2, 1, {QString("Casier"), scope.INCANUME}, "regular");
    sheet.setRow(3, 1, {QString("Perioada"), scope.period.text()}, "regular");
    sheet.set(5, column, title, "font=Arial_Black size=12 bold");
}

/// Gives the column of the receipts' totals.
int writeAccountHeadings(xls::Sheet sheet, const std::vector<ReceiptsByAccount::Block>& blocks)
{
    constexpr xls::StyleWords upper = "heading border=lrt", lower = "heading border=lrb";
    sheet.setWidths(1, {8, 20, 28});
    sheet.setRow(headingRow, 1, {"R.O.L.", "Titular", "Nr.chit."}, upper);
    sheet.setRow(headingRow + 1, 1, {"", "", "Borderou, O.P"}, lower);

    int column = firstAccountColumn;
    for (const ReceiptsByAccount::Block& block : blocks) {
        // A tax takes six columns, one for each label in the lower row, and a fee takes one. The
        // block's width() has to agree with this, because it moves the column on for the next
        // block.
        if (block.ofTax) {
            // The code is wider than its column, and runs on over the blanks beside it.
            sheet.setWidths(column, std::vector<double>(block.width(), 6));
            sheet.setRow(headingRow, column, {{}, {}, {}, block.CODCLAS, {}}, "heading nowrap border=tb");
            // Replaces the style of the first cell and adds the sixth, so that the outer edges of
            // the group get side borders and the cells between have none.
            sheet.set(headingRow, column, {}, "heading border=ltb");
            sheet.set(headingRow, column + 5, {}, "heading border=rtb");
            sheet.setRow(headingRow + 1, column, {"Curent", "Bonif.", "Major.", "Ram.", "Major.", "Total."},
                         "heading shrink");
        } else {
            sheet.setWidths(column, {12});
            sheet.set(headingRow, column, block.CODCLAS, "heading shrink");
            sheet.set(headingRow + 1, column, "F.Debit", "heading");
        }
        column += block.width();
    }
    sheet.setWidths(column, {7});
    sheet.set(headingRow, column, "TOTAL", upper);
    sheet.set(headingRow + 1, column, "general", lower);
    sheet.setHeadingRows(headingRow, headingRow + 1);
    return column;
}

QString documentText(const ReceiptTableRow& receipt)
{
    const QString text =
        (receipt.SERIA + ' ' + QString::number(receipt.NR) + " /" + dateText(receipt.DATAI)).trimmed();
    // The dash can only be seen at the start once the text is trimmed. A series "-" with number 12
    // gives "Disp.plata - 12 /" and the date, while "CSA" is left as it is.
    return text.startsWith('-') ? "Disp.plata " + text : text;
}

/// Rules one row and repeats it, which is much quicker than giving each cell its style.
void ruleRows(xls::Sheet sheet, int firstRow, std::size_t count, const std::vector<xls::StyleWords>& styles)
{
    for (int column = 1; const xls::StyleWords style : styles)
        sheet.set(firstRow, column++, {}, style);
    sheet.repeatRows(firstRow, firstRow, int(count));
}

} // namespace

QString showReceiptsByAccount(Session& session, const SummaryScope& scope)
{
    const ReceiptsByAccount table =
        receiptsByAccount(scanReceipts(session.db, scope), loadLevies(session.db));

    xls::Workbook book;
    xls::Sheet sheet = book.sheet(1);
    sheet.setPage({.landscape = true, .margins = {0.3, 0.3, 0.5, 0.6}});
    writeTitle(sheet, session, scope, firstAccountColumn,
               "CENTRALIZATOR DE INCASARI SI PLATI PE NUMAR DE CONT");
    const int totalColumn = writeAccountHeadings(sheet, table.blocks);

    std::vector<xls::StyleWords> styles = {"cell center shrink", "cell bold", "cell shrink"};
    // Makes one style for each column up to the total. With one tax and one fee the amounts fill
    // columns 4 to 10 and the total is column 11: three styles are given, the list grows to ten,
    // and the bold one becomes the eleventh.
    styles.resize(totalColumn - 1, "cell whole");
    styles.push_back("cell whole bold");
    int row = headingRow + 2;
    // Must come before the values, since it repeats a row that is still blank.
    ruleRows(sheet, row, table.rows.size(), styles);

    // Indexed by sheet column, so the first four places stay unused and the last one is the grand
    // total.
    std::vector<Lei> totals(totalColumn + 1);
    const auto writeAmount = [&](int column, Lei amount) {
        // Zero amounts leave the cell blank, which keeps a wide sheet readable.
        if (amount != 0)
            sheet.set(row, column, amount);
        totals[column] += amount;
    };
    for (const ReceiptTableRow& receipt : table.rows) {
        sheet.set(row, 1, receipt.ROL);
        sheet.set(row, 2, receipt.NUMEP);
        sheet.set(row, 3, documentText(receipt));
        for (int column = firstAccountColumn; const Lei amount : receipt.amounts)
            writeAmount(column++, amount);
        sheet.set(row, totalColumn, receipt.TOTAL);
        totals[totalColumn] += receipt.TOTAL;
        ++row;
    }
    sheet.setRow(row, 1, {"", "Totaluri :", ""}, "total");
    // The row counter already points below the last receipt. The range starts at the first account
    // and runs to the end, so it includes the grand total.
    sheet.setRow(row, firstAccountColumn,
                 std::vector<Value>(totals.begin() + firstAccountColumn, totals.end()), "total whole");
    return showWorkbook(session.folders, "CentrZ", std::move(book));
}

QString showIssuedReceipts(Session& session, const SummaryScope& scope)
{
    const std::vector<IssuedReceipt> receipts = issuedReceipts(scanReceipts(session.db, scope));

    xls::Workbook book;
    xls::Sheet sheet = book.sheet(1);
    sheet.setWidths(1, {8, 12, 13, 13, 16, 12});
    writeTitle(sheet, session, scope, 3, "LISTA CHITANTELOR ELIBERATE");
    sheet.setRow(headingRow, 1, {"Nr.Crt.", "Seria", "Numar", "Data", "Incasator", "Total"}, "heading");
    sheet.setHeadingRows(headingRow, headingRow);
    ruleRows(sheet, headingRow + 1, receipts.size(),
             {"cell center", "cell center shrink", "cell whole", "cell center", "cell shrink", "cell money"});

    // Starts on the heading and moves on before each receipt, so the row's distance from the
    // heading is also its running number.
    int row = headingRow;
    Lei total;
    for (const IssuedReceipt& receipt : receipts) {
        ++row;
        const Value values[] = {Fixed(row - headingRow), receipt.SERIA,    Fixed(receipt.NR),
                                dateText(receipt.DATAI), receipt.INCANUME, receipt.TOTAL};
        for (int column = 1; const Value& value : values)
            sheet.set(row, column++, value);
        total += receipt.TOTAL;
    }
    // Leaves one blank row above the total.
    sheet.setRow(row + 2, 5, {"TOTAL", total}, "total money");
    return showWorkbook(session.folders, "ListaC", std::move(book));
}

} // namespace zumiro
