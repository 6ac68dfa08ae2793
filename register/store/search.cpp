#include "register/store/search.h"

#include "core/store/database.h"

#include <unordered_map>

namespace zumiro {
namespace {

using Arrears = std::unordered_map<Id, Lei>;

Arrears taxArrears(Database& db)
{
    Arrears sums;
    ReadTransaction(db).forEach<SoldCalc>({"IDGOS", "DATOR"}, [&](const SoldCalc& balance) {
        if (balance.DATOR > 0)
            sums[balance.IDGOS] += balance.DATOR;
    });
    return sums;
}

Arrears feeArrears(Database& db)
{
    Arrears sums;
    ReadTransaction(db).forEach<Datorii>({"IDGOS", "REST", "REDUC"}, [&](const Datorii& debt) {
        if (debt.REST > 0)
            sums[debt.IDGOS] += debt.REST - debt.REDUC;
    });
    return sums;
}

std::vector<SearchEntry> entriesWith(Database& db, Arrears arrears)
{
    ReadTransaction tx(db);
    std::vector<SearchEntry> entries;
    entries.reserve(tx.table<Gospodar>().recordCount());
    const QStringList shown = {"IDGOS", "SATUL", "ROL", "NUMEP", "CNP", "STRADA", "ADRESA", "TIP"};
    tx.forEach<Gospodar>(shown, [&](const Gospodar& file) {
        const auto owed = arrears.extract(file.IDGOS);
        entries.push_back({file.IDGOS, file.SATUL, file.ROL, file.NUMEP, file.CNP, file.STRADA, file.ADRESA,
                           file.TIP, owed ? owed.mapped() : Lei()});
    });
    for (const auto& [IDGOS, owed] : arrears)
        entries.push_back({.IDGOS = IDGOS, .TDATOR = owed});
    return entries;
}

} // namespace

SearchList loadSearchList(Database& db, Progress& progress)
{
    progress.start("Calculez Restantele...", 4);
    Arrears arrears = taxArrears(db);
    progress.step();
    for (const auto& [IDGOS, owed] : feeArrears(db)) {
        if (owed > 0)
            arrears[IDGOS] += owed;
    }
    progress.step();
    std::vector<SearchEntry> entries = entriesWith(db, std::move(arrears));
    progress.step();
    SearchList list(std::move(entries));
    progress.step();
    return list;
}

} // namespace zumiro
