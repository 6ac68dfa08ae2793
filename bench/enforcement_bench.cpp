/*
 * Times the loading of the payment notes as of today together with the making of their document.
 * The counter shows how many notes one pass made, so that times can be compared between towns.
 */
#include "bench/support.h"
#include "enforcement/documents/procedure/payment_notes.h"
#include "enforcement/store/procedure/payment_notes.h"
#include "platform/os/clock.h"

namespace zumiro::bench {
namespace {

void PaymentNotes(benchmark::State& state)
{
    Town town(state);
    Progress unseen;
    for (auto _ : state) {
        const std::vector<PaymentNote> notes = loadPaymentNotes(town.db, {.DataAzi = os::today()});
        GenereazaNotePlata(town.session, notes, {1, os::today()}, unseen);
        state.counters["notes"] = double(notes.size());
    }
}
TOWN_BENCHMARK(PaymentNotes);

} // namespace
} // namespace zumiro::bench
