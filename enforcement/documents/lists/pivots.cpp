/*
 * Turns a pivot of taxpayers by levies into Excel sheets: opening arrears or overpayments, sums to
 * collect, and overpayments by account. The first two fill templates through a PivotLayout, which
 * says where the columns of each levy stand; the third draws its sheet from nothing. Each list
 * loads the town's accounts, narrows or sorts the taxpayers, has a pivot made by the rules, then
 * writes it. Amounts and names go down in separate passes over pivot.lines, so the lines must keep
 * their order once writing starts. Columns and rows are repeated before they are filled, and later
 * column numbers count on that.
 */
#include "collections/store/accounts.h"
#include "core/documents/xls_fillers.h"
#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "enforcement/documents/lists/headings.h"
#include "enforcement/documents/lists/lists.h"
#include "enforcement/rules/list_lines.h"
#include "platform/base/error.h"

namespace zumiro {

namespace {

// Levy indexes below this are the taxes; from here on they are the other levies, whose number
// varies from town to town.
constexpr int taxCount = LevyPivot::taxCount;
/// In both templates: the row with the names of the levies, and the first column of amounts.
constexpr int nameRow = 7;
// Columns 1 to 5 say who the row is for, in both kinds of list.
constexpr int firstAmountColumn = 6;

/// A zero leaves its cell as the template has it.
void setAmount(xls::Sheet sheet, int row, int column, Lei amount)
{
    if (amount != 0)
        sheet.set(row, column, amount);
}

// Writes from the given column rightwards. Unlike setAmount it also writes empty and zero values.
void setCells(xls::Sheet sheet, int row, int column, std::initializer_list<Value> values)
{
    for (const Value& value : values)
        sheet.set(row, column++, value);
}

/// Where a levy's columns begin, and the amounts that stand in the first of them.
struct LevyBlock {
    // An index into LevyPivot::levies.
    int levy;
    int column;
    // One member for each column, from the first column rightwards.
    std::vector<Lei LevyAmounts::*> amounts;
};

/// A template's columns for the four taxes, followed by one block that is repeated for the other levies.
struct PivotLayout {
    // Levy indexes in the order in which the template shows the taxes.
    std::vector<int> taxes;
    // May exceed the number of amounts. The columns left over at the end of a block are not
    // written and stay as the template has them.
    int taxWidth;
    std::vector<Lei LevyAmounts::*> taxAmounts;
    int otherWidth;
    std::vector<Lei LevyAmounts::*> otherAmounts;
    // The one template row that is repeated for the lines of the pivot.
    int detailRow;

    /// The first column after the levies.
    int totalColumn(std::size_t others) const
    {
        // With three other levies, openingLayout gives 6 + 4 * 2 + 3 * 1 = 17: the taxes take
        // columns 6 to 13, the others 14 to 16. With 0 it gives the first column of the repeated
        // block, with 1 the column after that block in the untouched template.
        return firstAmountColumn + taxCount * taxWidth + int(others) * otherWidth;
    }
};

using enum OpeningSide;
using A = LevyAmounts;

// The template shows levy 2 first, so levy 0 comes third and its amounts stand in columns 10 and
// 11.
const PivotLayout openingLayout = {{2, 1, 0, 3}, 2, {&A::arrears, &A::arrearsPenalty}, 1, {&A::arrears}, 9};
// Four amounts in blocks of five: levy 0 fills columns 6 to 9, and column 10 is left to the
// template. The other levies likewise fill three columns of four.
const PivotLayout generalLayout = {{0, 1, 2, 3},
                                   5,
                                   {&A::arrears, &A::arrearsPenalty, &A::current, &A::currentPenalty},
                                   4,
                                   {&A::arrears, &A::current, &A::currentPenalty},
                                   10};
const PivotLayout arrearsLayout = {{0, 1, 2, 3}, 3, {&A::arrears, &A::arrearsPenalty}, 1, {&A::arrears}, 10};

/// Gives the sheet its columns and rows, and writes the amounts. Who each row is for is the caller's to
/// write.
void fillAmounts(xls::Sheet sheet, const PivotLayout& layout, const LevyPivot& pivot,
                 std::span<const int> others)
{
    std::vector<LevyBlock> blocks;
    for (int i = 0; i < taxCount; ++i)
        blocks.push_back({layout.taxes[i], firstAmountColumn + i * layout.taxWidth, layout.taxAmounts});
    // Makes room for all the other levies before any cell is written. This moves what stands to
    // their right, so callers must look for it at totalColumn(others.size()).
    sheet.repeatColumns(layout.totalColumn(0), layout.totalColumn(1) - 1, int(others.size()));
    for (std::size_t i = 0; i < others.size(); ++i) {
        blocks.push_back({others[i], layout.totalColumn(i), layout.otherAmounts});
        // Only the other levies need a name; the headings of the taxes are left to the template.
        sheet.set(nameRow, blocks.back().column, pivot.levies[others[i]]);
    }

    int row = layout.detailRow;
    sheet.repeatRows(row, row, int(pivot.lines.size()));
    for (const PivotLine& line : pivot.lines) {
        for (const LevyBlock& block : blocks) {
            const LevyAmounts amounts = line.of(block.levy);
            int column = block.column;
            for (const auto amount : block.amounts)
                setAmount(sheet, row, column++, amounts.*amount);
        }
        ++row;
    }
}

// Expects one entry for each line, in the order of pivot.lines, and the addresses already written.
// The total of an address stands on its last row, the rows before it have none. For {none, none,
// 50, 20} the first three rows are one address with 50 on the third, and the fourth row is an
// address of its own with 20.
void writeAddressTotals(xls::Sheet sheet, int column, const std::vector<std::optional<Lei>>& totals)
{
    for (int i = 0; i < std::ssize(totals); ++i) {
        const int row = openingLayout.detailRow + i;
        // No total on the row above means that this row continues the same address, so the address
        // is shown only once, on the first row.
        if (i > 0 && !totals[i - 1])
            sheet.set(row, 4, {});
        // A missing or negative total becomes zero, and setAmount then writes nothing.
        setAmount(sheet, row, column, std::max<Lei>(totals[i].value_or(0), 0));
    }
}

QString openingList(Session& session, OpeningSide side, const RollSelection& selection, bool addressTotals,
                    Progress& progress)
{
    TownAccounts town = loadTownAccounts(session.db, {"CNP", "STRADA", "ADRESA"});
    town.taxpayers = selectTaxpayers(std::move(town.taxpayers), selection);
    if (town.taxpayers.empty())
        throw Error(noRollInRange);
    (selection.AdresaSort ? sortByLocalityAndRoll : sortByRoll)(town.taxpayers);

    const QString kind = side == Arrears ? "ramasite" : "plusuri";
    progress.start("Calculez Lista cu " + kind + "...", std::ssize(town.taxpayers));
    // Grouping comes before any writing, because totals and lines are matched by position alone.
    LevyPivot pivot = openingPivot(town, side, selection.SiZero, progress);
    const auto totals = addressTotals ? groupByAddress(pivot) : std::vector<std::optional<Lei>>();

    TExportXLSModel list(session.folders, "ModelRam.xls");
    list.replace(
        {{"#PRIMARIA", "Primaria " + townHallOf(session)},
         {"#LOCALIT", "Localitatea " + (selection.SATUL.isEmpty() ? allLocalitiesEntry : selection.SATUL)},
         {"#LISTARAMASITE", "LISTA " + kind.toUpper() + ' ' + QString::number(AnFiscal)},
         {"#LADATA", onTheDay(PrimaZiAn().addDays(-1))},
         {"Sold", QString(side == Arrears ? "Sold" : "Plus")}});
    xls::Sheet sheet = list.sheet();
    // Must come before the columns are repeated: the template holds one block for the other
    // levies, so the address total is still at 15 + 1 = 16. Afterwards it would be at
    // totalColumn(others.size()) + 1.
    if (const int addressColumn = openingLayout.totalColumn(1) + 1; !addressTotals)
        sheet.deleteColumns(addressColumn, addressColumn);

    const std::vector<int> others = pivot.otherLeviesLatestFirst();
    fillAmounts(sheet, openingLayout, pivot, others);
    int row = openingLayout.detailRow;
    for (const PivotLine& line : pivot.lines) {
        const Gospodar& p = *line.taxpayer;
        const QString type = isNaturalPerson(p) ? QStringLiteral("F") : QStringLiteral("J");
        setCells(sheet, row++, 1, {p.ROL, p.NUMEP, type, fullAddress(p), p.CNP});
    }
    // Comes after the loop above, as it clears some of the addresses written there.
    writeAddressTotals(sheet, openingLayout.totalColumn(others.size()) + 1, totals);
    return list.SalveazaSiArata();
}

void fillCollectSheet(xls::Sheet sheet, const PivotLayout& layout, const LevyPivot& pivot,
                      std::span<const int> others)
{
    fillAmounts(sheet, layout, pivot, others);
    int number = 0;
    for (const PivotLine& line : pivot.lines) {
        const Gospodar& p = *line.taxpayer;
        // Here number is still the count of lines already written, so the first line lands on
        // detailRow and gets number 1.
        const int row = layout.detailRow + number;
        setCells(sheet, row, 1, {Fixed(++number), p.ROL, p.NUMEP, p.CNP, fullAddress(p)});
        sheet.set(row, layout.totalColumn(others.size()), line.total());
    }
}

/// A sheet has 256 columns. The levies beyond them go on further sheets, which lack only the taxes.
void fillGeneralSheets(xls::Workbook& book, const LevyPivot& pivot)
{
    // (256 - 26) / 4 gives 57 levies. Their blocks end at column 253 and the total takes 254,
    // which still fits.
    const std::size_t room = (256 - generalLayout.totalColumn(0)) / generalLayout.otherWidth;
    const std::vector<int> all = pivot.otherLeviesLatestFirst();
    const auto from = [&](std::size_t first) {
        return std::span(all).subspan(first, std::min(room, all.size() - first));
    };
    // Does nothing when all the levies fit on the first sheet. With 120 of them, "Taxe 2" takes
    // those from index 57 to 113 and "Taxe 3" the last six.
    for (std::size_t first = room; first < all.size(); first += room) {
        xls::Sheet further = book.copySheet(1, QString("Taxe %1").arg(first / room + 1));
        fillCollectSheet(further, generalLayout, pivot, from(first));
        // The tax columns, 6 to 25, go only after filling, since the layout counts its positions
        // with them in place.
        further.deleteColumns(firstAmountColumn, generalLayout.totalColumn(0) - 1);
    }
    // Filled last, because the further sheets are copied from it while it is still an empty
    // template.
    fillCollectSheet(book.sheet(1), generalLayout, pivot, from(0));
}

void fillArrearsSheet(xls::Sheet sheet, const LevyPivot& pivot)
{
    std::vector<int> others = pivot.otherLeviesLatestFirst();
    // Leaves out the levies whose arrears add up to zero over all the lines, which would otherwise
    // take up a column each.
    std::erase_if(others, [&](int levy) {
        return sumOf(pivot.lines, [&](const PivotLine& line) { return line.of(levy).arrears; }) == 0;
    });
    fillCollectSheet(sheet, arrearsLayout, pivot, others);
}

/// Gives the column of the row totals.
int writeOverpaymentColumns(xls::Sheet sheet, const LevyPivot& pivot, int firstRow)
{
    // The penalty stands last, so that taking the first two parts drops it for levies other than
    // the taxes.
    const std::pair<QString, Lei LevyAmounts::*> parts[] = {
        {"Ramas.", &A::arrears}, {"Curent", &A::current}, {"Major.", &A::currentPenalty}};
    int column = 4;
    for (int levy = 0; levy < pivot.levies.size(); ++levy) {
        const int first = column;
        for (const auto& [caption, amount] : std::span(parts).first(levy < taxCount ? 3 : 2)) {
            sheet.setWidths(column, {7});
            // The name goes into the first cell only. The others are written empty for their
            // style, and all are merged below.
            sheet.set(nameRow, column, column == first ? pivot.levies[levy] : QString(), "heading purple");
            sheet.set(nameRow + 1, column, caption, "heading purple");
            Lei sum;
            int row = firstRow;
            for (const PivotLine& line : pivot.lines) {
                const Lei value = line.of(levy).*amount;
                sheet.set(row++, column, value == 0 ? Value() : value, "cell money purple");
                sum += value;
            }
            // After the loop, row is the one just below the last line, where writeOverpayments
            // puts its own totals too.
            sheet.set(row, column++, sum, "total money purple");
        }
        sheet.merge(nameRow, first, nameRow, column - 1);
    }
    return column;
}

void writeOverpayments(xls::Sheet sheet, const LevyPivot& pivot)
{
    constexpr int firstRow = 9;
    const int totalColumn = writeOverpaymentColumns(sheet, pivot, firstRow);
    sheet.setWidths(1, {8, 24, 14});
    sheet.setWidths(totalColumn, {8});
    // These captions have no second line, so each is merged over both heading rows.
    for (const auto& [column, caption] :
         {std::pair(1, "ROL"), {2, "TITULAR"}, {3, "CNP"}, {totalColumn, "TOTAL"}}) {
        sheet.set(nameRow, column, QString(caption), "heading purple");
        sheet.set(nameRow + 1, column, {}, "heading purple");
        sheet.merge(nameRow, column, nameRow + 1, column);
    }
    sheet.setHeadingRows(nameRow, nameRow + 1);

    int row = firstRow;
    for (const PivotLine& line : pivot.lines) {
        sheet.setRow(row, 1, {line.taxpayer->ROL, line.taxpayer->NUMEP, line.taxpayer->CNP}, "cell purple");
        sheet.set(row++, totalColumn, line.total(), "cell money bold purple");
    }
    sheet.setRow(row, 1, {Value(), QString("TOTAL"), Value()}, "total purple");
    sheet.set(row, totalColumn, sumOf(pivot.lines, &PivotLine::total), "total money purple");
}

} // namespace

QString ListaRamasite(Session& session, OpeningSide side, const RollSelection& selection, Progress& progress)
{
    return openingList(session, side, selection, false, progress);
}

QString ListaRamasiteAdresa(Session& session, const TaxpayerFilter& filter, Progress& progress)
{
    // The flags of the selection are fixed here, so the caller chooses only the taxpayers.
    return openingList(session, Arrears, {filter, true, true}, true, progress);
}

QString ListaDeIncasat(Session& session, const CollectCriteria& criteria, Progress& progress)
{
    TownAccounts town = loadTownAccounts(session.db, {"CNP", "STRADA", "ADRESA", "INDOP"});
    town.taxpayers = taxpayersToCollect(std::move(town.taxpayers), criteria);
    if (const QString& locality = criteria.taxpayers.SATUL; town.taxpayers.empty())
        throw Error("Nu exista nici un ROL in " + (locality.isEmpty() ? anyLocality : locality) + "!");
    const LevyPivot pivot = collectPivot(town, criteria, progress);

    TExportXLSModel list(session.folders, "DeIncasat.xls");
    // Sheet 1 comes last so that it stays the selected one. Both are done before
    // fillGeneralSheets, whose copies of sheet 1 then carry the replaced texts.
    for (const int sheet : {2, 1}) {
        list.selectSheet(sheet);
        list.replace({{"[UAT]", "U.A.T. " + townHallOf(session)},
                      {"[LOCALITATEA]", session.settings.text("LocalitateaLab")},
                      {"[INDOP]", "Ind.Op. " + criteria.IndOp},
                      {"[DATA]", onTheDay()},
                      {"[USER]", session.UtilizatorCurent.NUME}});
    }
    fillGeneralSheets(list.workbook(), pivot);
    fillArrearsSheet(list.workbook().sheet(2), arrearsToCollect(pivot, criteria));
    return list.SalveazaSiArata();
}

QString PlusuriPeConturi(Session& session, Progress& progress)
{
    TownAccounts town = loadTownAccounts(session.db, {"CNP"});
    if (town.taxpayers.empty())
        throw Error("Nu exista nici un ROL cu plusuri!");
    sortByLocalityAndRoll(town.taxpayers);

    xls::Workbook book;
    xls::Sheet sheet = book.sheet(1);
    sheet.setPage({.landscape = true, .margins = {0.6, 0.4, 0.3, 0.4}, .footer = {}});
    sheet.set(1, 1, "Primaria " + townHallOf(session), "size=12 purple");
    sheet.set(4, 3, QString("LISTA DE PLUSURI PE CONTURI"), "size=16 bold purple");
    sheet.set(5, 3, onTheDay(), "size=12 purple");
    writeOverpayments(sheet, overpaymentPivot(town, os::today(), progress));
    return showWorkbook(session.folders, "DeIncasat", std::move(book));
}

} // namespace zumiro
