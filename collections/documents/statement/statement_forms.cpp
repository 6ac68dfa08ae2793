/*
 * Renders a taxpayer's statement in two forms, as a paged report and as rows of a spreadsheet.
 * Both FisaRol functions walk the same sections and lines and take the taxpayer's texts from
 * Heading, so the wording at the top stays alike. The report stacks bands and leaves paging to the
 * layout, while the sheet version moves the caller's `row` forward as it writes, so its steps
 * depend on their order.
 */
#include "collections/documents/statement/statement_forms.h"

#include "core/rules/edition.h"
#include "core/rules/texts.h"

namespace zumiro {
namespace {

using report::Align;

struct Heading {
    explicit Heading(const Gospodar& taxpayer)
        : locality("Localitatea :  " + taxpayer.SATUL),
          roll("ROL: " + taxpayer.ROL),
          code("CNP/CUI: " + taxpayer.CNP),
          address(AdresaCompleta(taxpayer.STRADA, taxpayer.ADRESA))
    {
    }

    QString locality;
    QString roll;
    QString code;
    QString address;
};

report::Band titleOf(const Statement& statement)
{
    constexpr double width = report::portraitWidth;
    constexpr int lettersOnALine = 120;
    const Heading heading(statement.taxpayer);
    const report::Style strong{.points = 10, .bold = true};
    report::Band title;
    title.text({0, 0, 130, 6}, heading.locality, {.points = 10})
        .text({136, 0, 50, 6}, QString("ANUL : %1").arg(AnFiscal), {.points = 10, .align = Align::Right})
        .text({136, 6, 50, 7}, heading.roll, {.points = 13, .bold = true, .align = Align::Right})
        .text({50, 6, width - 100, 9}, "PAGINA DE ROL", {.points = 14, .bold = true, .align = Align::Centre})
        .text({0, 18, 27, 6}, "Contribuabil :")
        .text({27, 18, 105, 6}, statement.taxpayer.NUMEP, strong)
        .text({132, 18, 54, 6}, heading.code, {.points = 10, .align = Align::Right})
        .text({0, 24, 27, 6}, "Adresa")
        .text({27, 24, width - 27, 6}, heading.address, strong);
    if (!statement.property.isEmpty()) {
        // The box height is estimated from the length of the text. 250 letters give 250 / 120 + 1
        // = 3 lines and a box 1 + 4 * 3 = 13 high; from 3480 letters on, the height stays at that
        // of 30 lines.
        const int lines = std::min(int(statement.property.size()) / lettersOnALine + 1, 30);
        title.text({0, 31, width, 1 + 4.0 * lines}, statement.property, {.points = 8, .italic = true});
    }
    title.height += 2;
    return title;
}

// Columns and fonts of the sheet.
constexpr int documentColumn = 4;
// The four amounts fill columns 7 to 10, so lastColumn has to stay three past this one.
constexpr int firstAmountColumn = 7;
constexpr int lastColumn = 10;
constexpr xls::StyleWords Fmic = "size=8";
constexpr xls::StyleWords Fmijlociu = "size=10";
constexpr xls::StyleWords FMare = "size=10 bold";

// Leaves `row` at the first row for data. Starting from 1, the taxpayer takes rows 1 to 4 and row
// 5 stays empty; a property text takes row 6, the headings 7 and 8, and data starts at 9. Without
// the property text everything after it moves up by one.
void writeHeading(const Statement& statement, xls::Sheet sheet, int& row)
{
    const Heading heading(statement.taxpayer);
    sheet.set(row, 1, heading.locality, Fmijlociu);
    sheet.set(row++, lastColumn, "Nr.ROL", "size=10 right");
    sheet.set(row++, lastColumn, heading.roll, "size=10 bold right");
    sheet.set(row, 2, "Contribuabil:", Fmijlociu);
    sheet.set(row++, documentColumn, statement.taxpayer.NUMEP + QString(8, ' ') + heading.code, FMare);
    sheet.set(row, 2, "Adresa:", Fmijlociu);
    sheet.set(row++, documentColumn, heading.address, FMare);
    ++row;
    if (!statement.property.isEmpty()) {
        sheet.set(row, 1, statement.property, "size=8 wrap");
        sheet.merge(row, 1, row, lastColumn);
        ++row;
    }

    static const std::vector<Value> upper = {"TIP", {}, {}, "Documentul pe baza caruia", {}, {}, {},
                                             {},    {}, {}};
    static const std::vector<Value> lower = {"IMPOZIT", {}, {}, "se face debitarea sau incasarea", {}, {}};
    static const std::vector<Value> amounts = {"DEBIT", "CREDIT", "SOLD", "MAJ."};
    sheet.setRow(row++, 1, upper, "size=10 border=t");
    // `row` stays put here, because the amount headings go into the same row, in a right-aligned
    // style of their own.
    sheet.setRow(row, 1, lower, "size=10 border=b");
    sheet.setRow(row++, firstAmountColumn, amounts, "size=10 border=b right");
}

} // namespace

report::Report FisaRol(const Statement& statement)
{
    const report::Column columns[] = {
        {"TIP\nIMPOZIT", 24},        {"Documentul pe baza caruia\nse face debitarea sau incasarea", 70},
        {"DEBIT", 23, Align::Right}, {"CREDIT", 23, Align::Right},
        {"SOLD", 23, Align::Right},  {"MAJORARI", 23, Align::Right}};
    constexpr double lineHeight = 4.5;
    report::Report ROLP{.name = "Pagina de ROL " + statement.taxpayer.ROL, .title = titleOf(statement)};
    ROLP.pageHeader.headings(columns);
    for (const StatementSection& section : statement.sections) {
        // The levy gets a band of its own across the page, which is why the first cell of the
        // lines below is empty. keepWithNext holds it together with the band that follows, so it
        // does not end a page alone.
        ROLP.bands.emplace_back()
            .text({0, 0, report::portraitWidth, 5.5}, section.GRUPA, {.bold = true, .framed = true})
            .keepWithNext = true;
        for (const StatementLine& line : section.lines) {
            ROLP.bands.emplace_back().row(columns,
                                          {"", line.DOCJUS, line.DEBIT.toString(), line.CREDIT.toString(),
                                           line.SOLD.toString(), line.MAJOR.toString()},
                                          lineHeight);
        }
        for (int blank = 0; blank < section.blankLines; ++blank)
            ROLP.bands.emplace_back().row(columns, {}, lineHeight);
    }
    return ROLP;
}

void FisaRol(const Statement& statement, xls::Sheet sheet, int& row)
{
    writeHeading(statement, sheet, row);
    for (const StatementSection& section : statement.sections) {
        // `row` is not advanced, so the levy's name shares the row of the section's first line, in
        // column 1 beside the document in column 4.
        sheet.set(row, 1, section.GRUPA, Fmic);
        for (const StatementLine& line : section.lines) {
            sheet.set(row, documentColumn, line.DOCJUS, Fmic);
            for (int column = firstAmountColumn;
                 const Lei amount : {line.DEBIT, line.CREDIT, line.SOLD, line.MAJOR}) {
                // A zero leaves its cell empty, unlike on paper. The column moves on all the same,
                // so a line with only a CREDIT still puts it in column 8, under its heading.
                if (amount != 0)
                    sheet.set(row, column, amount, Fmic);
                ++column;
            }
            ++row;
        }
        row += section.blankLines;
    }
    // Keeps an empty row before whatever the caller writes next with the same counter.
    ++row;
}

} // namespace zumiro
