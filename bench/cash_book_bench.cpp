#include "bench/support.h"
#include "collections/documents/cash_book/summaries.h"
#include "collections/store/cash_book/cash_book.h"
#include "core/rules/taxes.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"

namespace zumiro::bench {
namespace {

void CashRegister(benchmark::State& state)
{
    Town town(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(cashDay(loadCashRegister(town.db).rows, os::today(), {}));
}
TOWN_BENCHMARK(CashRegister);

/// Over the whole year, for all operators, with the transfers.
template <auto show>
void Summary(benchmark::State& state)
{
    Town town(state);
    const SummaryScope year{.period = {PrimaZiAn(), UltimaZiAn()}, .withTransfers = true};
    for (auto _ : state) {
        const QString file = show(town.session, year);
        state.PauseTiming();
        os::removeFile(file);
        state.ResumeTiming();
    }
}

/// The slowest of them: some sixty columns for every receipt.
void Summaries(benchmark::State& state)
{
    Summary<showCollectionsByLevy>(state);
}
TOWN_BENCHMARK(Summaries);
TOWN_BENCHMARK(Summary<showReceiptsByAccount>);
TOWN_BENCHMARK(Summary<showIssuedReceipts>);
TOWN_BENCHMARK(Summary<showArrearsCollected>);

} // namespace
} // namespace zumiro::bench
