#include "bench/support.h"
#include "core/store/database.h"
#include "platform/os/clock.h"
#include "register/store/fees.h"

namespace zumiro::bench {
namespace {

/// At its worst: the whole town is one locality, and the buildings must be read too.
void FeeForAll(benchmark::State& state)
{
    Town town(state);
    WriteTransaction tx(town.db);
    tx.updateAll<Gospodar>([](Gospodar& household) { household.SATUL = "CENTRU"; });
    tx.commit();

    const LocalityFee fee{.GRUPA = "Paza", .DINDATA = os::today(), .value = 24, .onlyWithBuildings = true};
    Progress quiet;
    for (auto _ : state)
        state.counters["rows"] = addLocalityFee(town.db, "CENTRU", fee, quiet);
}
TOWN_BENCHMARK(FeeForAll)->Iterations(3);

} // namespace
} // namespace zumiro::bench
