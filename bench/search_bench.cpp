#include "bench/support.h"
#include "core/ui/kit.h"
#include "register/ui/search_window.h"

namespace zumiro::bench {
namespace {

void SearchOpen(benchmark::State& state)
{
    Town town(state);
    Desktop desktop(town.session);
    TAvansatSearch& search = desktop.window<TAvansatSearch>();
    for (auto _ : state)
        search.PregatireCautare();
}
TOWN_BENCHMARK(SearchOpen);

/// The first letter of a name and the second, which leave the longest lists.
void SearchKey(benchmark::State& state)
{
    Town town(state);
    Desktop desktop(town.session);
    TAvansatSearch& search = desktop.window<TAvansatSearch>();
    search.PregatireCautare();
    auto* name = search.findChild<QLineEdit*>("NumeP");
    for (auto _ : state)
        name->setText(name->text() == u"A" ? "AN" : "A");
    state.counters["rows"] = search.findChild<QTableView*>()->model()->rowCount();
}
TOWN_BENCHMARK(SearchKey);

} // namespace
} // namespace zumiro::bench
