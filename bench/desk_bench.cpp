/*
 * Times the two waits at the payment desk: opening a household's account with its amounts due, and
 * posting a receipt. Both draw households at random from the town. Both also do the work once
 * before the loop, so that building the indexes is not counted.
 */
#include "bench/support.h"
#include "bench/town/town.h"
#include "collections/store/accounts.h"
#include "collections/store/posting.h"
#include "core/rules/taxes.h"
#include "core/store/lookups.h"
#include "platform/os/clock.h"

namespace zumiro::bench {
namespace {

void DeskOpen(benchmark::State& state)
{
    Town town(state);
    sample::Dice dice(1);
    loadAccount(town.db, 1); // the day's first look-up builds the indexes

    for (auto _ : state) {
        // Relies on the household ids running from 1 to the number of taxpayers.
        const Account account = loadAccount(town.db, dice.between(1, town.taxpayers));
        benchmark::DoNotOptimize(CalcGrilePlata(account, os::today(), town.session.settings));
    }
}
TOWN_BENCHMARK(DeskOpen);

/// Everything between "OPEREAZA" and the printer, but for the cashier's own time.
void operate(Session& session, const Account& account, const AmountsDue& grids)
{
    const QDate today = os::today();
    Posting posting{
        account, allocate(account, grids, today, session.settings), {}, 0, today, account.taxpayer.NUMEP};
    // Has to follow the allocation, whose entries it completes, and to precede the posting that
    // stores them.
    setAccountCodes(posting.allocation, loadLevies(session.db), isNaturalPerson(account.taxpayer));
    // The day and the receipt number are checked before anything is posted, so a check that throws
    // leaves no receipt behind.
    requireOpenDay(session.db, today);
    requireUnusedNumber(session.db, nextCashReceipt(session.db, session.UtilizatorCurent));
    postReceipt(session.db, posting, session.UtilizatorCurent);
}

void PostReceipt(benchmark::State& state)
{
    Town town(state);
    sample::Dice dice(1);
    Account account;
    AmountsDue grids;
    // Fills account and grids, which operate then reads, with a household that has something to
    // pay.
    const auto nextInTheQueue = [&] {
        // Draws again while the household has no balances; at least one in the town must have
        // some, or this never ends.
        do
            account = loadAccount(town.db, dice.between(1, town.taxpayers));
        while (account.balances.empty());
        grids = CalcGrilePlata(account, os::today(), town.session.settings);
        // Plays the cashier: each tax gets an amount paid, drawn from 10 to 200.
        for (TaxDue& tax : grids.Ti)
            tax.ACHITAT = dice.between(10, 200);
    };
    nextInTheQueue();
    operate(town.session, account, grids); // the day's first receipt builds the indexes

    for (auto _ : state) {
        // The choice of the next household is not timed, as its account may be read several times
        // before one fits.
        state.PauseTiming();
        nextInTheQueue();
        state.ResumeTiming();
        operate(town.session, account, grids);
    }
}
TOWN_BENCHMARK(PostReceipt);

} // namespace
} // namespace zumiro::bench
