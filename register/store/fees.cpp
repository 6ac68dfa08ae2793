/*
 * Charges fees to one taxpayer or to a whole locality, and sets the quantities from which later
 * fees are assessed. A locality fee is worked out in full under a read transaction, and only then
 * are its rows numbered and inserted under a write transaction. Changing and deleting a single fee
 * go through the shown-row helpers.
 */
#include "register/store/fees.h"

#include "core/rules/grouping.h"
#include "core/store/settings_file.h"
#include "register/store/shown_rows.h"
#include "register/store/taxpayers.h"

#include <unordered_set>

namespace zumiro {
namespace {

std::vector<Gospodar> householdsOf(Transaction& tx, const QString& locality)
{
    std::vector<Gospodar> households;
    tx.forEach<Gospodar>({"IDGOS", "SATUL", "ROL", "CNP", "NRPERS", "TIP"}, [&](const Gospodar& household) {
        // Case is ignored, so differently typed spellings such as "Valea" and "VALEA" count as one
        // locality.
        if (household.SATUL.compare(locality, Qt::CaseInsensitive) == 0)
            households.push_back(household);
    });
    return households;
}

std::vector<Datorii> localityFeeRows(Database& db, const QString& locality, const LocalityFee& fee)
{
    ReadTransaction tx(db);
    // The buildings are read only when the fee depends on them; otherwise each household is given
    // an empty list.
    const ByTaxpayer<Pag2> buildings(fee.onlyWithBuildings || fee.perSquareMetre
                                         ? tx.all<Pag2>({"IDGOS", "SUPRAFD", "DATAVANZ"})
                                         : std::vector<Pag2>());
    std::vector<Datorii> rows;
    for (const Gospodar& household : householdsOf(tx, locality)) {
        // A household that the fee does not concern gives no row, and so is neither charged nor
        // counted.
        if (auto row = localityFeeOf(fee, household, buildings.of(household.IDGOS)))
            rows.push_back(std::move(*row));
    }
    return rows;
}

} // namespace

Id addFee(Database& db, Id IDGOS, const FeeEntry& entry)
{
    WriteTransaction tx(db);
    // A deleted file throws here, before a key is drawn.
    Datorii fee = newFee(requireTaxpayer(tx, IDGOS), entry);
    fee.IDDAT = UrmatorulID(tx, "IDDAT");
    tx.insert(fee);
    tx.commit();
    return fee.IDDAT;
}

void changeFee(Database& db, const Datorii& shown, const FeeEntry& entry)
{
    replaceShown(db, shown, changedFee(shown, entry));
}

void deleteFee(Database& db, const Datorii& shown)
{
    removeShown(db, shown);
}

int addLocalityFee(Database& db, const QString& locality, const LocalityFee& fee, Progress& progress)
{
    if (fee.born || !fee.sex.isEmpty())
        progress.start("Calculez varsta...", 1);
    std::vector<Datorii> rows = localityFeeRows(db, locality, fee);

    progress.start("Adaug taxa...", 1);
    WriteTransaction tx(db);
    // One key per row, drawn as a block: a start of 200 with three rows gives 200, 201 and 202.
    Id next = UrmatorulID(tx, "IDDAT", std::ssize(rows));
    for (Datorii& row : rows)
        row.IDDAT = next++;
    tx.insert(rows);
    tx.commit();
    return static_cast<int>(rows.size());
}

void setLocalityQuantity(Database& db, const QString& locality, int fee, Fixed quantity)
{
    WriteTransaction tx(db);
    std::unordered_set<Id> households;
    // Pag7 is matched by IDGOS alone, so the locality is first turned into a set of keys.
    for (const Gospodar& household : householdsOf(tx, locality))
        households.insert(household.IDGOS);
    tx.updateAll<Pag7>([&](Pag7& page) {
        if (households.contains(page.IDGOS))
            page.LIN.at(fee) = quantity;
    });
    tx.commit();
}

} // namespace zumiro
