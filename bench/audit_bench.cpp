/*
 * Times the account register and the annexes, as text and as workbooks. Each benchmark sets up its
 * town and folder before the loop, so that only the reports are timed.
 */
#include "bench/support.h"
#include "enforcement/documents/audit/audit_reports.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"

namespace zumiro::bench {
namespace {

// The folder has to exist before the annexes are written into it.
QString annexFolder(const Town& town)
{
    const QString folder = town.scratch("Anexe");
    os::makeFolder(folder);
    return folder;
}

void AccountRegister(benchmark::State& state)
{
    Town town(state);
    Progress quiet;
    for (auto _ : state)
        RegistruPartizi(town.session, PersonType::Any, os::today(), quiet);
}
TOWN_BENCHMARK(AccountRegister)->Iterations(3);

void AnnexesText(benchmark::State& state)
{
    Town town(state);
    const QString folder = annexFolder(town);
    Progress quiet;
    for (auto _ : state)
        writeTextAnnexes(town.session, folder, os::today(), quiet);
}
// One pass for each run, so the folder made above is written to once.
TOWN_BENCHMARK(AnnexesText)->Iterations(1);

void AnnexesXls(benchmark::State& state)
{
    Town town(state);
    const QString folder = annexFolder(town);
    Progress quiet;
    for (auto _ : state)
        writeWorkbookAnnexes(town.session, folder, quiet);
}
TOWN_BENCHMARK(AnnexesXls)->Iterations(1);

} // namespace
} // namespace zumiro::bench
