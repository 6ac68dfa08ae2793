#include "bench/support.h"
#include "register/store/assessment.h"
#include "register/ui/register_window.h"

#include <QTimer>

namespace zumiro::bench {
namespace {

/// The first assessment of the year, which writes every line and every balance.
void AssessAll(benchmark::State& state)
{
    Town town(state);
    std::chrono::duration<double, std::milli> longestBatch{};
    for (auto _ : state) {
        state.PauseTiming();
        WriteTransaction tx(town.db);
        tx.createTable<Datorii>();
        tx.createTable<SoldCalc>();
        tx.createTable<ScVeterani>();
        tx.commit();
        state.ResumeTiming();

        for (TownAssessment run(town.db, town.session.settings); !run.finished();) {
            const auto start = std::chrono::steady_clock::now();
            run.assessBatch();
            longestBatch =
                std::max<decltype(longestBatch)>(longestBatch, std::chrono::steady_clock::now() - start);
        }
    }
    state.counters["longest_lock_ms"] = longestBatch.count();
    state.counters["lines"] = ReadTransaction(town.db).table<Datorii>().recordCount();
}
TOWN_BENCHMARK(AssessAll);

/// From the click on "Gospodarii" until the window is painted, and its closing.
void RegisterOpen(benchmark::State& state)
{
    Town town(state);
    for (auto _ : state) {
        Desktop desktop(town.session);
        TGospodarii& window = desktop.window<TGospodarii>();
        QTimer::singleShot(0, &window, [&] {
            window.repaint();
            window.reject();
        });
        window.ShowGospodarii();
    }
}
TOWN_BENCHMARK(RegisterOpen);

} // namespace
} // namespace zumiro::bench
