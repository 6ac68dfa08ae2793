/*
 * Builds the search list by adding up what each taxpayer owes in taxes and fees, then joining the
 * sums to the files. The sums are keyed by IDGOS, and joining uses them up, so what remains at the
 * end belongs to no file.
 */
#include "register/store/search.h"

#include "core/store/database.h"

#include <unordered_map>

namespace zumiro {
namespace {

using Arrears = std::unordered_map<Id, Lei>;

Arrears taxArrears(Database& db)
{
    Arrears sums;
    ReadTransaction(db).forEachWhere<SoldCalc>(
        {"DATOR"}, [](const SoldCalc& balance) { return balance.DATOR > 0; }, {"IDGOS"},
        [&](const SoldCalc& balance) { sums[balance.IDGOS] += balance.DATOR; });
    return sums;
}

Arrears feeArrears(Database& db)
{
    Arrears sums;
    ReadTransaction(db).forEachWhere<Datorii>(
        {"REST"}, [](const Datorii& debt) { return debt.REST > 0; }, {"IDGOS", "REDUC"},
        [&](const Datorii& debt) { sums[debt.IDGOS] += debt.REST - debt.REDUC; });
    return sums;
}

SearchFiles filesWith(Database& db, Arrears arrears)
{
    ReadTransaction tx(db);
    const QStringList shown = {"IDGOS", "SATUL", "ROL", "NUMEP", "CNP", "STRADA", "ADRESA", "TIP"};
    qsizetype characters = 0;
    // Adds up the lengths of the shown text columns, to reserve room for the texts of all files at
    // once.
    for (const dbase::Field& field : tx.table<Gospodar>().fields())
        characters += shown.contains(field.name, Qt::CaseInsensitive) && !field.isNumber() ? field.length : 0;
    SearchFiles files;
    const std::size_t count = tx.table<Gospodar>().recordCount();
    files.reserve(count + arrears.size(), qsizetype(count) * characters);
    tx.forEach<Gospodar>(shown, [&](const Gospodar& file) {
        // Taking the entry out of the map leaves only the arrears without a file for the loop
        // below.
        const auto owed = arrears.extract(file.IDGOS);
        files.add(file, owed ? owed.mapped() : Lei());
    });
    for (const auto& [IDGOS, owed] : arrears)
        files.add({.IDGOS = IDGOS}, owed);
    return files;
}

} // namespace

SearchList loadSearchList(Database& db, Progress& progress)
{
    progress.start("Calculez Restantele...", 4);
    Arrears arrears = taxArrears(db);
    progress.step();
    for (const auto& [IDGOS, owed] : feeArrears(db)) {
        // Reductions can bring a fee sum to zero or below, and that must not lower the taxes owed:
        // 50 in taxes and -5 in fees stay 50.
        if (owed > 0)
            arrears[IDGOS] += owed;
    }
    progress.step();
    SearchFiles files = filesWith(db, std::move(arrears));
    progress.step();
    SearchList list(std::move(files));
    progress.step();
    return list;
}

} // namespace zumiro
