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

/// So that packing has the largest tables to rewrite from their start.
template <class... Rows>
void deleteFirstRows(WriteTransaction& tx)
{
    const auto deleteFirst = [&](dbase::Table& table) {
        if (auto cursor = table.scan(); cursor.next())
            table.remove(cursor);
    };
    (deleteFirst(tx.table<Rows>()), ...);
}

void FirstStart(benchmark::State& state)
{
    Town town(state);
    for (auto _ : state) {
        state.PauseTiming();
        WriteTransaction tx(town.db);
        deleteFirstRows<Gospodar, Pag1, Pag2, Pag4, Pag7, Pag8, Datorii, SoldCalc, Chitante, UndelDat,
                        UndelSold>(tx);
        ScrieSet(tx, serverSection, "LASTPACK", "");
        tx.commit();
        state.ResumeTiming();
        startUpToLogin(town.session.folders);
    }
}
TOWN_BENCHMARK(FirstStart);

} // namespace
} // namespace zumiro::bench
