/*
 * Times loading the roll register from the database and exporting it to the town's folders, both
 * within each pass.
 */
#include "bench/support.h"
#include "enforcement/documents/roll_register.h"

namespace zumiro::bench {
namespace {

void RollRegister(benchmark::State& state)
{
    Town town(state);
    Progress silent;
    for (auto _ : state)
        exportRollRegister(town.session.folders, loadRollRegister(town.db, {}), silent);
}
TOWN_BENCHMARK(RollRegister);

} // namespace
} // namespace zumiro::bench
