/*
 * Compares the lists made for the small town, cell text by cell text, with one stored text file.
 * `expectedContents` cuts that file into sections by name, `contentsOf` turns a finished workbook
 * into the same layout, and the test makes each list in turn and compares the two strings. The two
 * functions must therefore agree on sheet marks and line ends. A new list needs both an entry in
 * the table of the test and a section of the same name in the text file.
 */
#include "core/rules/taxes.h"
#include "enforcement/documents/lists/lists.h"
#include "enforcement/documents/procedure/payment_notes.h"
#include "enforcement/documents/rolls/rolls.h"
#include "enforcement/store/procedure/payment_notes.h"
#include "platform/os/file.h"
#include "tests/enforcement/small_town.h"
#include "tests/support/files.h"
#include "tests/support/workbooks.h"

#include <functional>
#include <map>

namespace zumiro {
namespace {

using namespace test;

/// Every list of the small town, whole, as the file beside this one keeps it: a line "== Name" before
/// each list, "-- sheet N" before each sheet after the first, and the rows of `sheetRows`.
/// Whatever changes in how the lists are made, what they say must not.
std::map<QString, QString> expectedContents()
{
    std::map<QString, QString> lists;
    // Points into the map. This stays valid while further lists are added, because std::map does
    // not move its values.
    QString* current = nullptr;
    QString text = QString::fromUtf8(os::readFile(sourcePath("tests/enforcement/small_town_lists.txt")));
    // Without this the split would give an empty line at the end, and the last list would expect
    // one row too many.
    text.chop(text.endsWith('\n') ? 1 : 0);
    for (const QString& line : text.split('\n')) {
        // Lines before the first heading belong to no list and are skipped. An empty line inside a
        // section is kept, since it stands for an empty row.
        if (line.startsWith("== "))
            current = &lists[line.mid(3)];
        else if (current)
            *current += line + '\n';
    }
    return lists;
}

// Sheets count from 1, and only the second and later ones get a mark, so a workbook of one sheet
// is just its rows. Each row ends in a line feed, as `expectedContents` leaves it.
QString contentsOf(const QString& path)
{
    QString text;
    const int sheets = openWorkbook(path).sheetCount();
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        if (sheet > 1)
            text += QString("-- sheet %1\n").arg(sheet);
        for (const QString& row : sheetRows(path, sheet))
            text += row + '\n';
    }
    return text;
}

struct ListContents : testing::Test, SmallTown {};

TEST_F(ListContents, EveryListSaysWhatItAlwaysSaid)
{
    Progress quiet;
    const Period year{PrimaZiAn(), UltimaZiAn()};
    const CollectCriteria collect{.DataC = today};
    // The calls are stored, not made, so each list is built inside the loop under its own trace,
    // and a failure names the list it came from. They capture by reference, which holds because
    // they run before the test returns.
    const std::pair<const char*, std::function<QString()>> lists[] = {
        {"ListaPersoane", [&] { return ListaPersoane(session, PersonType::Natural); }},
        {"ListaNumarPersoane", [&] { return ListaNumarPersoane(session, {}); }},
        {"ListareScutiri", [&] { return ListareScutiri(session); }},
        {"ListareAuto", [&] { return ListareAuto(session); }},
        {"MatricolaAuto", [&] { return MatricolaAuto(session, {}); }},
        {"AutoPeste12t", [&] { return AutoPeste12t(session); }},
        {"TerenIntrariIesiri", [&] { return TerenIntrariIesiri(session, year, quiet); }},
        {"MatricolaPSIPaza",
         [&] {
             return MatricolaPSIPaza(session, {{}, true}, quiet);
         }},
        {"ListaAmenzi", [&] { return ListaAmenzi(session, {"Amenzi"}); }},
        {"RezumatLa0101", [&] { return RezumatLa0101(session, quiet); }},
        {"RezumatIncasari", [&] { return RezumatIncasari(session, collect, quiet); }},
        {"GradColectare", [&] { return GradColectare(session, quiet); }},
        {"SituatieAnalitica", [&] { return SituatieAnalitica(session, loadAnalyticSources(session), {}); }},
        {"ListaRamasite", [&] { return ListaRamasite(session, OpeningSide::Arrears, {}, quiet); }},
        {"ListaRamasiteAdresa", [&] { return ListaRamasiteAdresa(session, {}, quiet); }},
        {"ListaDeIncasat", [&] { return ListaDeIncasat(session, collect, quiet); }},
        {"PlusuriPeConturi", [&] { return PlusuriPeConturi(session, quiet); }},
        {"MatricolaTeren",
         [&] {
             return MatricolaTeren(session, {{}, true}, quiet);
         }},
        {"MatricolaCumulata", [&] { return MatricolaCumulata(session, {}, quiet); }},
        {"MatricolaCladiri", [&] { return MatricolaCladiri(session, {}, quiet); }},
        {"CladiriNeevaluate",
         [&] {
             return CladiriNeevaluate(session, PersonType::Any, EvaluationState::ExpiresThisYear, quiet);
         }},
        {"BorderouDetaliat",
         [&] {
             return BorderouDetaliat(session, {BorderouType::BD, 8, year}, quiet);
         }},
        {"BorderouriCumulate", [&] { return BorderouriCumulate(session, year, quiet); }},
        {"BorderouCentralizator", [&] { return BorderouCentralizator(session, year, quiet); }},
        {"GenereazaNotePlata",
         [&] {
             return GenereazaNotePlata(session, loadPaymentNotes(db, {.DataAzi = today}), {100, today},
                                       quiet);
         }},
    };
    const auto expected = expectedContents();
    for (const auto& [name, make] : lists) {
        SCOPED_TRACE(name);
        // A name without a section ends the test here, before `at` would throw. A list that only
        // differs is reported below and the loop goes on to the next, so one run shows all the
        // differing lists up to that point.
        ASSERT_TRUE(expected.contains(name));
        EXPECT_EQ(contentsOf(make()).toStdString(), expected.at(name).toStdString());
    }
}

} // namespace
} // namespace zumiro
