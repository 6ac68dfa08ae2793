/*
 * Carries last year's arrears into the new year in three steps. loadLastYearDebts reads the rows,
 * RamasiteAnNou works on them in memory without a transaction, and storeOpeningBalances writes the
 * result to the new folder. IDGOS ties a taxpayer's rows together throughout, while the fees get
 * new IDDAT keys on storing.
 */
#include "core/store/new_year/opening_balances.h"

#include "core/rules/carry_over.h"
#include "core/rules/grouping.h"
#include "core/store/settings_file.h"
#include "platform/base/error.h"

#include <unordered_set>

namespace zumiro {
namespace {

std::vector<Datorii> openFees(Transaction& tx)
{
    std::vector<Datorii> fees;
    tx.forEach<Datorii>({"IDGOS", "DINDATA", "GRUPA", "DENUM", "DOCJUS", "SUMA", "REST", "REDUC"},
                        [&](const Datorii& debt) {
                            if (isOpenFee(debt))
                                fees.push_back(debt);
                        });
    return fees;
}

void storePag8(WriteTransaction& tx, const OpeningBalances& balances)
{
    std::unordered_set<Id> stored;
    QString ROL;
    // Besides giving the row, this notes the taxpayer as stored and keeps the ROL for the error
    // message. A taxpayer without a balance gets a row with only its IDGOS, which wipes the
    // amounts that came with last year's file.
    const auto openingOf = [&](Id IDGOS) {
        const auto found = balances.taxpayers.find(IDGOS);
        if (found == balances.taxpayers.end())
            return Pag8{.IDGOS = IDGOS};
        stored.insert(IDGOS);
        ROL = found->second.ROL;
        return found->second.opening;
    };
    try {
        // Must run before the loop below, which inserts a row for each taxpayer that this pass did
        // not meet.
        tx.updateAll<Pag8>([&](Pag8& row) { row = openingOf(row.IDGOS); });
        // A file that has lost its row must not lose its debts with it.
        for (const auto& [IDGOS, taxpayer] : balances.taxpayers) {
            if (!stored.contains(IDGOS))
                tx.insert(openingOf(IDGOS));
        }
    } catch (const Error& error) {
        throw Error(QString("Preluarea ramasitelor s-a oprit la ROL %1!\n%2").arg(ROL, error.message()));
    }
}

} // namespace

LastYearDebts loadLastYearDebts(Transaction& tx, bool withFees)
{
    return {
        .taxpayers = tx.all<Gospodar>({"IDGOS", "SATUL", "ROL", "NOTAX"}),
        .balances = ByTaxpayer(
            tx.all<SoldCalc>({"IDGOS", "GRUPA", "SUMA", "REST", "SCUTIRE", "DATOR", "DEPOZ", "MAJOR"})),
        .debits = ByTaxpayer(tx.all<Debit>({"IDGOS", "GRUPA", "CATEG", "PENDATA", "SUMAC"})),
        .fees = ByTaxpayer(withFees ? openFees(tx) : std::vector<Datorii>()),
    };
}

OpeningBalances RamasiteAnNou(const LastYearDebts& year, Progress& progress)
{
    progress.start("Calculez ramasitele...", std::ssize(year.taxpayers));

    OpeningBalances balances;
    for (const Gospodar& taxpayer : year.taxpayers) {
        const Id IDGOS = taxpayer.IDGOS;
        const CarriedOver carried = CalcDePlataAnAnterior(
            {taxpayer, year.balances.of(IDGOS), year.debits.of(IDGOS), year.fees.of(IDGOS)});
        // If an IDGOS comes twice, the first taxpayer's opening stays and the fees are not added a
        // second time.
        if (balances.taxpayers.insert({IDGOS, {taxpayer.ROL, carried.opening}}).second)
            balances.fees.insert(balances.fees.end(), carried.fees.begin(), carried.fees.end());
        progress.step();
    }
    // Roll numbers are compared as numbers, so 9 comes before 10; one that is not a number counts
    // as 0.
    std::ranges::stable_sort(balances.fees, {}, [](const Datorii& fee) {
        return std::pair(QStringView(fee.SATUL), fee.ROL.toLongLong());
    });
    return balances;
}

void storeOpeningBalances(WriteTransaction& tx, OpeningBalances balances)
{
    storePag8(tx, balances);
    // The counter has come with last year's settings, and knows nothing of this year's rows.
    Id IDDAT = std::max(CitesteContor(tx, serverSection, "IDDAT"), tx.largest<Datorii>("IDDAT") + 1);
    // With the counter at 500 and 620 as the largest key, three fees get 621 to 623 and the
    // counter becomes 624. Rows and counter are written in the same transaction, so they cannot
    // part.
    for (Datorii& fee : balances.fees)
        fee.IDDAT = IDDAT++;
    ScrieContor(tx, serverSection, "IDDAT", IDDAT);
    tx.insert(balances.fees);
}

} // namespace zumiro
