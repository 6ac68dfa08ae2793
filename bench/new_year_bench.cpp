/*
 * Times FacImport, which takes last year's database folder over into a fresh session. The old town
 * is made once and given extra documents; the new program folder is built again for each pass
 * while the clock is paused.
 */
#include "bench/support.h"
#include "core/store/new_year/take_over.h"
#include "core/store/schema.h"

#include <QDir>

namespace zumiro::bench {
namespace {

/// One taxpayer in ten bought land, and one in ten has a fine to pay.
void addYearOfDocuments(Database& db)
{
    WriteTransaction tx(db);
    for (const Gospodar& taxpayer : tx.all<Gospodar>({"IDGOS"})) {
        // The last digit of the id decides: 20 buys land, 21 gets a fine, 22 gets neither, and
        // nobody gets both.
        if (taxpayer.IDGOS % 10 == 0)
            tx.insert(Debit{.IDGOS = taxpayer.IDGOS,
                            .GRUPA = "Impozit pe teren extravilan",
                            .CATEG = "Cumparare",
                            .PENDATA = QDate(2026, 6, 30),
                            .FISIER = "PAG1",
                            .CAMP = {"L1A"},
                            .VAL = {"0,5"},
                            .SUMAC = 20});
        if (taxpayer.IDGOS % 10 == 1)
            tx.insert(Datorii{.IDGOS = taxpayer.IDGOS, .GRUPA = "Amenzi", .SUMA = 145, .TIP = "M"});
    }
    tx.commit();
}

void NewYear(benchmark::State& state)
{
    Town lastYear(state);
    addYearOfDocuments(lastYear.db);
    Progress silent;
    for (auto _ : state) {
        state.PauseTiming();
        Session session(Folders::local(lastYear.scratch("next")));
        // Each pass uses the same path, so what the pass before imported must go before the tables
        // are created.
        QDir(session.folders.CaleProgram).removeRecursively();
        os::makeFolder(session.folders.CaleDate);
        CreeazaTabele(session.db);
        state.ResumeTiming();

        FacImport(session, lastYear.db.folder(), {}, silent);
    }
}
TOWN_BENCHMARK(NewYear);

} // namespace
} // namespace zumiro::bench
