#include "app/wiring/wiring.h"
#include "bench/support.h"
#include "core/store/settings_file.h"
#include "core/ui/main/startup.h"

#include <QCoreApplication>

namespace zumiro::bench {
namespace {

/// With a session of its own, which knows no index yet.
void startUpToLogin(const Folders& folders)
{
    Session session(prepareFolders(folders.CaleProgram));
    Progress silent;
    if (const auto failure = prepareData(session, silent))
        std::rethrow_exception(failure);
    Desktop desktop(session);
    wireProgram(desktop).show();
    QCoreApplication::processEvents();
}

void Startup(benchmark::State& state)
{
    Town town(state);
    startUpToLogin(town.session.folders);
    for (auto _ : state)
        startUpToLogin(town.session.folders);
}
TOWN_BENCHMARK(Startup);

/// Deletes in each table the row that stands at this percentage of its length.
template <class... Rows>
void deleteRowsAt(WriteTransaction& tx, int percent)
{
    const auto deleteRow = [&](dbase::Table& table) {
        auto cursor = table.scan();
        for (std::int64_t before = std::int64_t(table.recordCount()) * percent / 100; cursor.next();
             --before) {
            if (before == 0)
                return table.remove(cursor);
        }
    };
    (deleteRow(tx.table<Rows>()), ...);
}

/// Packing rewrites a table from its first deleted row on.
void firstStartWithGapsAt(benchmark::State& state, int percent)
{
    Town town(state);
    for (auto _ : state) {
        state.PauseTiming();
        WriteTransaction tx(town.db);
        deleteRowsAt<Gospodar, Pag1, Pag2, Pag4, Pag7, Pag8, Datorii, SoldCalc, Chitante, UndelDat,
                     UndelSold>(tx, percent);
        ScrieSet(tx, serverSection, "LASTPACK", "");
        tx.commit();
        state.ResumeTiming();
        startUpToLogin(town.session.folders);
    }
}

/// After an ordinary day, when what was deleted had been entered shortly before.
void FirstStart(benchmark::State& state)
{
    firstStartWithGapsAt(state, 99);
}
TOWN_BENCHMARK(FirstStart);

/// The worst case: every large table is written again from its first row.
void FirstStartRewritingAll(benchmark::State& state)
{
    firstStartWithGapsAt(state, 0);
}
TOWN_BENCHMARK(FirstStartRewritingAll);

} // namespace
} // namespace zumiro::bench
