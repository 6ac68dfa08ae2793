#include "register/store/taxpayers.h"

#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "register/store/pages.h"

#include <algorithm>
#include <set>

namespace zumiro {
namespace {

bool comesFirst(const Gospodar* a, const Gospodar* b)
{
    for (const auto column : {&Gospodar::SATUL, &Gospodar::NUMEP, &Gospodar::ROL}) {
        if ((a->*column).isSharedWith(b->*column))
            continue; // as the name of a locality is, among the rows read together
        if (const int order = (a->*column).compare(b->*column); order != 0)
            return order < 0;
    }
    return a < b;
}

QStringList withoutBlank(std::set<QString> names)
{
    names.erase(QString());
    return {names.begin(), names.end()};
}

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

std::vector<Gospodar> loadRegister(Database& db)
{
    std::vector<Gospodar> rows = ReadTransaction(db).all<Gospodar>();

    // Sorting pointers moves each of the wide rows only once.
    std::vector<Gospodar*> order;
    order.reserve(rows.size());
    for (Gospodar& row : rows)
        order.push_back(&row);
    std::ranges::sort(order, comesFirst);

    std::vector<Gospodar> sorted;
    sorted.reserve(rows.size());
    for (Gospodar* row : order)
        sorted.push_back(std::move(*row));
    return sorted;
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
        largestRoll = std::max(largestRoll, Fixed::parse(taxpayer.ROL).value_or(0));
    });
    const Fixed next = largestRoll == largestRoll.truncated() ? largestRoll + 1 : 1;
    return {withoutBlank(std::move(streets)), withoutBlank(std::move(indicators)), next.toString()};
}

TaxpayerClashes findClashes(Database& db, const Gospodar& taxpayer)
{
    TaxpayerClashes clashes;
    ReadTransaction(db).forEach<Gospodar>({"IDGOS", "ROL", "NUMEP", "CNP"}, [&](const Gospodar& other) {
        if (other.IDGOS == taxpayer.IDGOS)
            return;
        clashes.sameRoll = clashes.sameRoll || other.ROL == taxpayer.ROL;
        if (!clashes.sameCode && !taxpayer.CNP.isEmpty() && other.CNP == taxpayer.CNP)
            clashes.sameCode = other;
    });
    return clashes;
}

Id addTaxpayer(WriteTransaction& tx, Gospodar taxpayer)
{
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
    tx.update<Gospodar>("IDGOS", taxpayer.IDGOS, [&](Gospodar& row) { row = taxpayer; });
    followHeader<Datorii, SoldCalc>(tx, taxpayer);
    tx.commit();
}

void deleteTaxpayer(Database& db, Id IDGOS)
{
    WriteTransaction tx(db);
    removeRowsOf<Gospodar, Pag1, Pag2, Pag4, Pag7, Pag8, Datorii, SoldCalc, Chitante, UndelDat, UndelSold,
                 Instiintari, SomDet, Somatii, ScVeterani, AutoDet>(tx, IDGOS);
    tx.commit();
}

} // namespace zumiro
