/*
 * Builds four rolls and lists of land and buildings. MatricolaTeren and MatricolaCumulata turn
 * each line into a flat record and pass it with the field names to showXlsList, so values and
 * names must match by position. The two building lists share writeBuildings, which writes cells
 * directly by column letter; a layout tells it the first row, the tax column and the function for
 * the columns that differ.
 */
#include "core/documents/xls_fillers.h"
#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "enforcement/documents/lists/headings.h"
#include "enforcement/documents/rolls/rolls.h"
#include "enforcement/store/rolls/roll_sources.h"
#include "platform/base/error.h"
#include "register/rules/building_tax.h"

namespace zumiro {

namespace {

using Record = XlsRecords::Record;

Value rollCell(const QString& ROL)
{
    const auto number = rollNumber(ROL);
    return number ? Value(*number) : ROL;
}

// Starts a record with the owner's three cells. The field count only reserves room; the caller has
// to append the remaining values in the order of its fields.
Record recordOf(const Gospodar& owner, qsizetype fields)
{
    Record record;
    record.reserve(fields);
    record.insert(record.end(), {rollCell(owner.ROL), owner.NUMEP, owner.CNP});
    return record;
}

/// An area and a tax for each category, and after every nine of them their total tax.
QStringList landRollFields()
{
    QStringList fields = {"ROL", "NUMEP", "CNP"};
    for (int column = 1; column <= 20; ++column) {
        fields << QString("C%1").arg(column);
        if (column % 10 != 0)
            fields << QString("I%1").arg(column);
    }
    return fields;
}

void addLand(Record& record, std::span<const TaxedArea> categories)
{
    for (const auto& [area, tax] : categories) {
        record.emplace_back(area);
        record.emplace_back(tax);
    }
    record.emplace_back(sumOf(categories, &TaxedArea::tax));
}

/// Writes in one row of a list of buildings, whose columns go by their letters.
struct BuildingRow {
    xls::Sheet sheet;
    int row;

    void set(char column, const Value& value) { sheet.set(row, column - 'A' + 1, value); }
    void mark(char column, bool holds)
    {
        if (holds)
            set(column, QStringLiteral("X"));
    }
};

struct BuildingListLayout {
    int firstRow;
    char taxColumn;
    void (*writeDetails)(BuildingRow row, const Pag2& building, bool naturalPerson);
};

void writeRollDetails(BuildingRow row, const Pag2& building, bool naturalPerson)
{
    const bool residential = building.TIPC == u"R";
    row.set('D', building.MIXTA);
    // A building with TIPC R that belongs to a natural person fills F to K, any other fills N to
    // P, and the columns of the other group stay as the template has them.
    if (naturalPerson && residential) {
        row.set('F', building.CODMAT != 0 ? QStringLiteral("lemn") : QStringLiteral("beton"));
        row.set('G', building.SUPRAFD);
        row.set('H', Fixed(building.ANUL));
        row.mark('I', building.CUUTIL == u"DA");
        row.set('J', building.ZONA);
        row.set('K', QString::number(building.RANG));
    } else {
        row.mark('N', countsAsEvaluated(building, naturalPerson));
        row.set('O', residential ? building.VALOAREJR : building.VALOAREN);
        row.mark('P', !residential && building.ACTAGR == u"DA");
    }
    row.set('R', building.ADRESA);
}

// The last parameter is unused but needed, since BuildingListLayout holds one function type for
// both lists.
void writeEvaluationDetails(BuildingRow row, const Pag2& building, bool)
{
    row.set('L', dateText(building.DATAEVAL));
    row.set('M', building.VALOAREN);
    row.mark('N', building.ACTAGR == u"DA");
}

/// A taxpayer is named only on the first of his rows. Without buildings, one empty row stays.
void writeBuildings(xls::Sheet sheet, const BuildingListLayout& layout, std::span<const ListedBuilding> lines,
                    const Settings& settings, Progress& progress)
{
    // DESTINATIE is the index: 2 gives anexa, 0 an empty text. QStringList::value also gives an
    // empty text outside 0 to 4, so an unknown code does not stop the list.
    static const QStringList destinations = {{}, "locuinta", "anexa", "mansrd.loc.", "mansrd.neloc."};

    sheet.repeatRows(layout.firstRow, layout.firstRow, std::max(1, int(lines.size())));
    BuildingRow row{sheet, layout.firstRow};
    const Gospodar* previous = nullptr;
    for (const auto& [owner, building] : lines) {
        // A building may come without an owner. Its details are still written, but neither a name
        // nor a tax, and it counts as not owned by a natural person.
        const bool naturalPerson = owner && isNaturalPerson(*owner);
        // Owners are compared by address with the row before, so the buildings of one owner must
        // stand together; in the order X, X, Y, X the last row would name X again.
        if (owner && owner != previous) {
            row.set('A', rollCell(owner->ROL));
            row.set('B', owner->NUMEP);
            row.set('C', owner->CNP);
        }
        row.set('E', destinations.value(building->DESTINATIE));
        layout.writeDetails(row, *building, naturalPerson);
        if (owner)
            row.set(layout.taxColumn, CalcImpozitCladire(*building, naturalPerson, settings).IMPOZIT);
        previous = owner;
        ++row.row;
        progress.step();
    }
}

} // namespace

QString MatricolaTeren(Session& session, const RollSelection& selection, Progress& progress)
{
    progress.start("Calculez Matricole Teren...", 3);
    const RollSources town = loadLandRoll(session.db);
    progress.step();
    const auto lines = landRollLines(town, selection, session.settings);
    progress.step();

    const QStringList fields = landRollFields();
    return showXlsList(session.folders, "RMTeren.xls", {{"#LOC", localityOf(session, selection)}},
                       XlsRecords(fields, lines, [&](const LandRollLine& line) {
                           Record record = recordOf(*line.owner, fields.size());
                           addLand(record, line.intravilan);
                           addLand(record, line.extravilan);
                           return record;
                       }));
}

QString MatricolaCumulata(Session& session, const TaxpayerFilter& filter, Progress& progress)
{
    progress.start("Calculez matricola...", 3);
    const RollSources town = loadCumulatedRoll(session.db);
    progress.step();
    const auto lines = cumulatedRollLines(town, filter);
    progress.step();

    // These names stand in the order in which the cells are appended below, not by their numbers:
    // owner, buildings, intravilan, extravilan, taxes. A28 thus comes before A18, and A9 after
    // A25.
    const QStringList fields = QString("ROL NUMEP CNP A1 A3 A5 A7 "
                                       "A10 A11 A12 A13 A14 A15 A16 A28 "
                                       "A18 A19 A20 A21 A22 A23 A24 A25 "
                                       "A9 A17 A26 A27")
                                   .split(' ');
    const XlsMarkers markers = {{"#ANUL", QString::number(AnFiscal)},
                                {"#Localitatea", session.settings.text("LocalitateaLab")}};
    return showXlsList(session.folders, "MatricTot.xls", markers,
                       XlsRecords(fields, lines, [&](const CumulatedRollLine& line) {
                           Record record = recordOf(*line.owner, fields.size());
                           for (const int count : line.buildings)
                               record.emplace_back(Fixed(count));
                           record.insert(record.end(), line.intravilan.begin(), line.intravilan.end());
                           record.insert(record.end(), line.extravilan.begin(), line.extravilan.end());
                           record.insert(record.end(), line.taxes.begin(), line.taxes.end());
                           return record;
                       }));
}

QString MatricolaCladiri(Session& session, const RollSelection& selection, Progress& progress)
{
    const QString working = "Calculez Matricola Cladiri...";
    // The number of rows is not known until the lines are chosen, so the progress starts with 0
    // and is started again with their count, which writeBuildings steps once a row.
    progress.start(working, 0);
    const RollSources town = loadBuildingRoll(session.db);
    const auto lines = buildingRollLines(town, selection);
    // Checked before the template is opened, so an empty selection makes no workbook.
    // CladiriNeevaluate has no such check and shows one empty row.
    if (lines.empty())
        throw Error(noRollInRange);

    progress.start(working, std::ssize(lines));
    TExportXLSModel roll(session.folders, "RMCladiri.xls");
    roll.replace({{"#LOC", localityOf(session, selection)}, {"#AN", QString::number(AnFiscal)}});
    writeBuildings(roll.sheet(), {8, 'Q', writeRollDetails}, lines, session.settings, progress);
    return roll.SalveazaSiArata();
}

QString CladiriNeevaluate(Session& session, PersonType type, EvaluationState state, Progress& progress)
{
    const QString working = "Calculez Lista...";
    progress.start(working, 0);
    const RollSources town = loadBuildingRoll(session.db);
    const auto lines = buildingsToEvaluate(town, type, state, session.settings);

    progress.start(working, std::ssize(lines));
    TExportXLSModel list(session.folders, "NeCladiri.xls");
    // The text in the template's first cell is replaced only for this state; for any other it
    // stays.
    if (state == EvaluationState::ExpiresThisYear)
        list.sheet().set(1, 1, QString("LISTA CLADIRILOR CARORA LE EXPIRA EVALUAREA"));
    writeBuildings(list.sheet(), {6, 'O', writeEvaluationDetails}, lines, session.settings, progress);
    return list.SalveazaSiArata();
}

} // namespace zumiro
