/*
 * Builds three workbooks about borderouri: a detailed one and a cumulated one from templates, and
 * a centralizer laid out cell by cell. For each, the data is loaded, a rule function arranges it
 * by levy, and the levy columns are then laid out to fit. The column of an amount follows from the
 * place of its levy among the levies, so headings and amounts have to keep the same order.
 */
#include "core/documents/xls_fillers.h"
#include "core/store/output_files.h"
#include "enforcement/documents/lists/headings.h"
#include "enforcement/documents/rolls/rolls.h"
#include "enforcement/store/rolls/roll_sources.h"

namespace zumiro {

namespace {

using Record = XlsRecords::Record;
using CumulatedLine = CumulatedBorderouri::Line;

const QString processing = QStringLiteral("Prelucrare date ...");

// Columns 1 to 4 are fixed, the levies start at 5 and DOCJUS comes after the last of them. With
// three levies, the headings fill columns 5 to 7 and DOCJUS goes to 8.
void writeDetailedLines(xls::Sheet sheet, const DetailedBorderou& borderou)
{
    constexpr int headingRow = 5, firstRow = 7, firstLevy = 5;
    // An empty borderou keeps the template's one row and one column.
    const int levies = std::max(1, int(borderou.levies.size()));
    sheet.repeatColumns(firstLevy, firstLevy, levies);
    sheet.repeatRows(firstRow, firstRow, std::max(1, int(borderou.lines.size())));
    for (int column = firstLevy; const QString& levy : borderou.levies)
        sheet.set(headingRow, column++, levy);

    for (int row = firstRow; const auto& [owner, entry] : borderou.lines) {
        sheet.set(row, 1, Fixed(row - firstRow + 1));
        sheet.set(row, 2, owner->ROL);
        sheet.set(row, 3, owner->NUMEP);
        sheet.set(row, 4, entry->DINDATA);
        // Every GRUPA has to be among borderou.levies. The second levy has index 1 and goes to
        // column 6; for one that is missing, indexOf gives -1 and the amount would land in column
        // 4, over the date.
        sheet.set(row, firstLevy + int(borderou.levies.indexOf(entry->GRUPA)), entry->SUMA);
        sheet.set(row++, firstLevy + levies, entry->DOCJUS);
    }
}

/// Gives the active sheet a pair of columns for each levy, and fills it.
void writeCumulatedLines(TExportXLSModel& list, const QStringList& levies,
                         const std::vector<const CumulatedLine*>& lines)
{
    constexpr int headingRow = 6, detailRow = 8, firstPair = 6;
    xls::Sheet sheet = list.sheet();
    // Each levy takes two columns, BD and BS, so three levies fill columns 6 to 11.
    sheet.repeatColumns(firstPair, firstPair + 1, int(levies.size()));
    QStringList fields = {"ROL", "NUMEP", "ADRESA", "NR", "DINDATA", "TOTAL"};
    const qsizetype firstAmount = fields.size();
    for (int levy = 0, column = firstPair; levy < levies.size(); ++levy) {
        sheet.set(headingRow, column, levies[levy]);
        for (const char* side : {"BD", "BS"}) {
            fields << QString("A%1%2").arg(levy + 1).arg(side);
            // Each levy column of the detail row gets a marker with the name of its field, such as
            // #A1BD and #A1BS for the first levy. The markers must be in place before
            // UmpleDinDataSet fills the list.
            sheet.set(detailRow, column++, QString('#' + fields.last()));
        }
    }

    list.UmpleDinDataSet(XlsRecords(fields, lines, [&](const CumulatedLine* line) {
        // As a number, a 0 would leave its cell blank.
        const Value NR = line->NR == 0 ? Value(QStringLiteral("0")) : Fixed(line->NR);
        Record record{line->owner->ROL, line->owner->NUMEP, line->ADRESA, NR, line->DINDATA, line->TOTAL};
        // Levies that the line lacks keep a zero. Three levies make 12 fields, and the third levy,
        // at index 2, fills positions 10 and 11 of the record.
        record.resize(fields.size(), Fixed());
        for (const auto& [levy, sides] : line->byLevy) {
            const qsizetype pair = firstAmount + 2 * levies.indexOf(levy);
            record[pair] = sides.BD;
            record[pair + 1] = sides.BS;
        }
        return record;
    }));
}

/// The centralizer: the running number, the document, a column for each levy, and the total.
class CentralizerSheet {
public:
    // The summary is kept by reference and has to outlive this object. Three levies put the total
    // in column 6.
    CentralizerSheet(xls::Sheet sheet, const BorderouCentralizer& summary)
        : sheet_(sheet), summary_(summary), totalColumn_(firstLevy + int(summary.totals.size()))
    {
    }

    void write(const QString& townHall, Period period)
    {
        sheet_.setPage({.margins = {0.6, 0.4, 0.3, 0.4}, .footer = {}});
        sheet_.setWidths(1, {6, 18, 9, 9});
        sheet_.set(1, 1, QString("Primaria " + townHall), "size=9 left");
        sheet_.set(3, 2, QString("BORDEROU CENTRALIZATOR " + period.text()), "size=12 bold");
        writeHeadings();
        int row = firstRow;
        for (const auto& [document, amounts] : summary_.documents) {
            const auto& [day, NR] = document;
            sheet_.setRow(
                row, 1, {Fixed(row - firstRow + 1), QString(borderouNumberText(NR) + " / " + dateText(day))},
                "size=9 right border=b");
            const Lei total = writeAmounts(row, amounts, "size=9 right money border=b");
            // A document whose amounts cancel out gets an empty total cell; the grand total below
            // is passed on even when it is zero.
            sheet_.set(row++, totalColumn_, total == 0 ? Value() : total, boldAmount);
        }
        sheet_.setRow(row, 1, {Value(), QString("TOTAL")}, "size=9 bold left border=b");
        sheet_.set(row, totalColumn_, writeAmounts(row, summary_.totals, boldAmount), boldAmount);
    }

private:
    static constexpr int firstRow = 8;
    static constexpr int firstLevy = 3;
    static constexpr xls::StyleWords boldAmount = "size=9 bold right money border=b";

    void writeHeadings()
    {
        const xls::StyleWords upper = "size=9 bold center border=tlr";
        const xls::StyleWords lower = "size=9 bold center border=blr";
        sheet_.setRow(6, 1, {QString("Nr."), Value()}, upper);
        sheet_.setRow(7, 1, {QString("crt."), QString("Borderou")}, lower);
        // The heading goes over the middle levy: with five levies, columns 3 to 7, it is column 5;
        // with four, columns 3 to 6, it is also 5, right of centre.
        const int middle = firstLevy + int(summary_.totals.size()) / 2;
        for (int column = firstLevy; const auto& [levy, total] : summary_.totals) {
            sheet_.set(6, column, QString(column == middle ? "S U M A" : ""), "size=9 bold center border=t");
            // A single word would be broken in two.
            sheet_.set(7, column++, levy,
                       levy.contains(' ') ? "size=9 center box wrap" : "size=9 center box shrink");
        }
        sheet_.set(6, totalColumn_, QString("TOTAL"), upper);
        sheet_.set(7, totalColumn_, {}, lower);
        sheet_.setHeadingRows(6, 7);
    }

    /// Gives their sum.
    Lei writeAmounts(int row, const BorderouCentralizer::ByLevy& amounts, xls::StyleWords style)
    {
        std::vector<Value> cells;
        // Going through all the levies of the summary, not just those of this row, keeps the
        // amounts under their headings: a document with only the third levy gets two empty cells
        // first.
        for (const auto& [levy, total] : summary_.totals) {
            Value& cell = cells.emplace_back();
            if (amounts.contains(levy))
                cell = amounts.at(levy);
        }
        sheet_.setRow(row, firstLevy, cells, style);
        return sumOf(amounts, &BorderouCentralizer::ByLevy::value_type::second);
    }

    xls::Sheet sheet_;
    const BorderouCentralizer& summary_;
    const int totalColumn_;
};

} // namespace

QString BorderouDetaliat(Session& session, const BorderouChoice& choice, Progress& progress)
{
    progress.start(processing, 2);
    const BorderouSources town = loadBorderouSources(session.db);
    progress.step();

    TExpXLSOLE list(session.folders, "Borderou.xls");
    const QString title = choice.TipBorderou == BorderouType::BD ? "BORDEROU DEBITE" : "BORDEROU SCADERI";
    list.replace({{"[UAT]", townHallOf(session)},
                  {"[BORDEROU]", title},
                  {"[NR]", borderouNumberText(choice.NrBorderou)}});
    writeDetailedLines(list.sheet(), detailedBorderou(town, choice));
    list.FisierLucru = FisierTemporar(session.folders, "Borderou", ".xls");
    return list.InchideXLS(true);
}

QString BorderouriCumulate(Session& session, Period period, Progress& progress)
{
    progress.start(processing, 2);
    const BorderouSources town = loadBorderouSources(session.db);
    progress.step();
    const CumulatedBorderouri cumulated = cumulatedBorderouri(town, period);
    // These hold pointers into cumulated.lines, which must stay unchanged until the sheets are
    // written. A TOTAL of 0 goes with the decreases, as a negative one does.
    std::vector<const CumulatedLine*> all, debits, decreases;
    for (const CumulatedLine& line : cumulated.lines) {
        all.push_back(&line);
        (line.TOTAL > 0 ? debits : decreases).push_back(&line);
    }

    progress.start("Finalizez...", 3);
    TExportXLSModel list(session.folders, "BDBS.xls");
    for (int sheet = 1; const auto* lines : {&all, &debits, &decreases}) {
        // writeCumulatedLines works on the active sheet, so the sheet is selected first. All three
        // sheets get a pair of columns for every levy, even one that none of their lines has.
        list.selectSheet(sheet++);
        list.replace(
            {{"#PRIMARIA", townHallOf(session)}, {"#PERIOADA", QString("perioada " + period.text())}});
        writeCumulatedLines(list, cumulated.levies, *lines);
        progress.step();
    }
    return list.SalveazaSiArata();
}

QString BorderouCentralizator(Session& session, Period period, Progress& progress)
{
    progress.start(processing, 2);
    const BorderouCentralizer summary = borderouCentralizer(loadBorderouEntries(session.db), period);
    progress.step();

    xls::Workbook book;
    CentralizerSheet(book.sheet(1), summary).write(townHallOf(session), period);
    return showWorkbook(session.folders, "Borderou", std::move(book));
}

} // namespace zumiro
