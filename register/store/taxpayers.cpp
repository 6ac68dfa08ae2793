/*
 * Keeps the taxpayer files: lists them in order, suggests values for a new one, finds clashes, and
 * adds, changes or deletes them. A file is more than its Gospodar row, so adding also creates its
 * pages, changing also updates the copies of its locality and roll number, and deleting also
 * clears its rows in other tables. Each of these runs in one transaction, so that the tables stay
 * in step.
 */
#include "register/store/taxpayers.h"

#include "core/rules/selection.h"
#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "register/store/pages.h"

#include <algorithm>
#include <set>

namespace zumiro {
namespace {

QStringList withoutBlank(std::set<QString> names)
{
    // An empty name compares equal to a null one, so this drops blanks of both kinds.
    names.erase(QString());
    return {names.begin(), names.end()};
}

// Datorii and SoldCalc rows carry their own SATUL and ROL, which would go stale when the file's
// header changes.
template <class... Rows>
void followHeader(WriteTransaction& tx, const Gospodar& taxpayer)
{
    const auto follow = [&](auto& row) {
        row.SATUL = taxpayer.SATUL;
        row.ROL = taxpayer.ROL;
    };
    (tx.update<Rows>("IDGOS", taxpayer.IDGOS, follow), ...);
}

template <class... Rows>
void removeRowsOf(WriteTransaction& tx, Id IDGOS)
{
    (tx.remove<Rows>("IDGOS", IDGOS), ...);
}

} // namespace

TaxpayerRegister loadRegister(Database& db)
{
    std::vector<Gospodar> rows = ReadTransaction(db).all<Gospodar>();
    // Ties keep the table's order.
    std::vector<std::tuple<QStringView, QStringView, QStringView>> keys;
    // The keys are views into the texts of the rows, so the rows must not change until the order
    // is found.
    keys.reserve(rows.size());
    for (const Gospodar& row : rows)
        keys.emplace_back(row.SATUL, row.NUMEP, row.ROL);
    // Localities are few, so their ranks and the names' first letters decide most comparisons.
    const std::vector<std::size_t> places =
        ranksOf(rows, [](const Gospodar& row) { return QStringView(row.SATUL); });
    std::vector<std::size_t> order = keyOrder::sortedOrder(keys, [&](std::size_t i) {
        return std::pair(places[i], keyOrder::leadingLetters(std::get<1>(keys[i])));
    });
    // The rows stay in table order; the second part holds their indices in sorted order.
    return {std::move(rows), std::move(order)};
}

Gospodar requireTaxpayer(Transaction& tx, Id IDGOS)
{
    if (const auto taxpayer = tx.first<Gospodar>("IDGOS", IDGOS))
        return *taxpayer;
    throw Error("ROL-ul a fost sters intre timp de pe alt calculator!");
}

Gospodar loadTaxpayer(Database& db, Id IDGOS)
{
    ReadTransaction tx(db);
    return requireTaxpayer(tx, IDGOS);
}

TaxpayerSuggestions loadTaxpayerSuggestions(Database& db)
{
    std::set<QString> streets, indicators;
    Fixed largestRoll;
    ReadTransaction(db).forEach<Gospodar>({"ROL", "STRADA", "INDOP"}, [&](const Gospodar& taxpayer) {
        streets.insert(taxpayer.STRADA);
        indicators.insert(taxpayer.INDOP);
        // A roll number that is not a number counts as 0, so it never raises the largest.
        largestRoll = std::max(largestRoll, Fixed::parse(taxpayer.ROL).value_or(0));
    });
    // A largest roll of 41 suggests 42, and an empty register suggests 1.
    const Fixed next = largestRoll == largestRoll.truncated() ? largestRoll + 1 : 1;
    return {withoutBlank(std::move(streets)), withoutBlank(std::move(indicators)), next.toString()};
}

TaxpayerClashes findClashes(Database& db, const Gospodar& taxpayer)
{
    TaxpayerClashes clashes;
    ReadTransaction(db).forEach<Gospodar>({"IDGOS", "ROL", "NUMEP", "CNP"}, [&](const Gospodar& other) {
        // A file does not clash with itself, so saving it under its own roll number raises
        // nothing.
        if (other.IDGOS == taxpayer.IDGOS)
            return;
        clashes.sameRoll = clashes.sameRoll || other.ROL == taxpayer.ROL;
        // An empty CNP matches nobody, and of several matches the first is kept, with only the
        // four columns read here.
        if (!clashes.sameCode && !taxpayer.CNP.isEmpty() && other.CNP == taxpayer.CNP)
            clashes.sameCode = other;
    });
    return clashes;
}

Id addTaxpayer(WriteTransaction& tx, Gospodar taxpayer)
{
    // Replaces whatever IDGOS the caller passed; the pages below need the new key. The caller
    // commits.
    taxpayer.IDGOS = UrmatorulID(tx, "IDGOS");
    tx.insert(taxpayer);
    AddPagini(tx, taxpayer.IDGOS);
    return taxpayer.IDGOS;
}

Id addTaxpayer(Database& db, const Gospodar& taxpayer)
{
    WriteTransaction tx(db);
    const Id IDGOS = addTaxpayer(tx, taxpayer);
    tx.commit();
    return IDGOS;
}

void changeTaxpayer(Database& db, const Gospodar& taxpayer)
{
    WriteTransaction tx(db);
    requireTaxpayer(tx, taxpayer.IDGOS);
    // The whole row is replaced without comparing it to what the user saw, so the last to save
    // wins.
    tx.update<Gospodar>("IDGOS", taxpayer.IDGOS, [&](Gospodar& row) { row = taxpayer; });
    followHeader<Datorii, SoldCalc>(tx, taxpayer);
    tx.commit();
}

void deleteTaxpayer(Database& db, Id IDGOS)
{
    WriteTransaction tx(db);
    // Nothing checks that the file still exists, so deleting one that is already gone raises no
    // error here.
    removeRowsOf<Gospodar, Pag1, Pag2, Pag4, Pag7, Pag8, Datorii, SoldCalc, Chitante, UndelDat, UndelSold,
                 Instiintari, SomDet, Somatii, ScVeterani, AutoDet>(tx, IDGOS);
    tx.commit();
}

} // namespace zumiro
