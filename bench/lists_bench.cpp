/*
 * Times the making of the documents that cover a whole town. A table pairs each benchmark name
 * with a function that takes a session, and a static initializer turns the table into benchmarks,
 * so a new list needs just a new entry. A run copies a town before its timed loop, then calls the
 * function three times on that one session. The functions give back the path of a file, whose size
 * is reported beside the time.
 */
#include "bench/support.h"
#include "core/rules/taxes.h"
#include "enforcement/documents/lists/lists.h"
#include "enforcement/documents/rolls/rolls.h"
#include "enforcement/rules/lists/levy_totals.h"
#include "platform/os/clock.h"

#include <QFileInfo>

namespace zumiro::bench {
namespace {

Progress quiet;
const Period wholeYear{PrimaZiAn(), UltimaZiAn()};

// Takes the place of a lambda in the table because the sources are loaded once and then serve two
// steps. Loading, levies and document all count towards the measured time.
QString analyticSituation(Session& session)
{
    const ListSources town = loadAnalyticSources(session);
    // The result is not used here, so without DoNotOptimize the compiler would be free to drop the
    // work that is to be timed.
    benchmark::DoNotOptimize(analyticLevies(town));
    return SituatieAnalitica(session, town, {});
}

// Each for the whole town, with the options as the dialogs first offer them.
const std::pair<const char*, QString (*)(Session&)> lists[] = {
    {"ListFizice1Click", [](Session& s) { return ListaPersoane(s, PersonType::Natural); }},
    {"ListListanumarpersoane1Click", [](Session& s) { return ListaNumarPersoane(s, {}); }},
    {"ListListareScutiri", ListareScutiri},
    {"ListListareAuto", ListareAuto},
    {"ListMatricolaAuto", [](Session& s) { return MatricolaAuto(s, {}); }},
    {"ListAutoPeste12t", AutoPeste12t},
    {"ListTerenIntrariIesiri", [](Session& s) { return TerenIntrariIesiri(s, wholeYear, quiet); }},
    {"ListMatricolaPSIPaza", [](Session& s) { return MatricolaPSIPaza(s, {}, quiet); }},
    {"ListListaAmenzi", [](Session& s) { return ListaAmenzi(s, {"Salubritate"}); }},
    {"ListRezumatLa0101", [](Session& s) { return RezumatLa0101(s, quiet); }},
    {"ListRezumatIncasari", [](Session& s) { return RezumatIncasari(s, {.DataC = os::today()}, quiet); }},
    {"ListGradColectare", [](Session& s) { return GradColectare(s, quiet); }},
    {"ListSituatieAnalitica", analyticSituation},
    {"ListListaRamasite", [](Session& s) { return ListaRamasite(s, OpeningSide::Arrears, {}, quiet); }},
    {"ListListaRamasiteAdresa", [](Session& s) { return ListaRamasiteAdresa(s, {}, quiet); }},
    {"ListListaDeIncasat", [](Session& s) { return ListaDeIncasat(s, {.DataC = os::today()}, quiet); }},
    {"ListPlusuriPeConturi", [](Session& s) { return PlusuriPeConturi(s, quiet); }},
    {"ListMatricolaTeren", [](Session& s) { return MatricolaTeren(s, {}, quiet); }},
    {"ListMatricolaCumulata", [](Session& s) { return MatricolaCumulata(s, {}, quiet); }},
    {"ListMatricolaCladiri", [](Session& s) { return MatricolaCladiri(s, {}, quiet); }},
    {"ListCladiriNeevaluate",
     [](Session& s) {
         return CladiriNeevaluate(s, PersonType::Legal, EvaluationState::ExpiresThisYear, quiet);
     }},
    {"ListBorderouDetaliat",
     [](Session& s) {
         return BorderouDetaliat(s, {BorderouType::BD, 10, wholeYear}, quiet);
     }},
    {"ListBorderouriCumulate", [](Session& s) { return BorderouriCumulate(s, wholeYear, quiet); }},
    {"ListBorderouCentralizator", [](Session& s) { return BorderouCentralizator(s, wholeYear, quiet); }},
};

// The initializer runs for its side effect: the benchmarks must be registered before main calls
// RunSpecifiedBenchmarks. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    for (const auto& [name, list] : lists) {
        // The lambda keeps its own copy of the function pointer, since it is called long after
        // this loop has ended.
        benchmark::RegisterBenchmark(name,
                                     [make = list](benchmark::State& state) {
                                         Town town(state);
                                         // The counter is assigned, not summed, so it shows the
                                         // size of the last document made.
                                         for (auto _ : state)
                                             state.counters["bytes"] = QFileInfo(make(town.session)).size();
                                     })
            ->Apply(forBothTowns)
            ->Iterations(3);
    }
    return true;
}();

} // namespace
} // namespace zumiro::bench
