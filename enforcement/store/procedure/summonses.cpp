/*
 * Keeps the summonses in Somatii and their lines in SomDet, tied by IDSOM. A new summons is
 * checked, numbered and inserted with its lines in one write transaction, while cancellation and
 * delivery edit the existing row through changeSummons. Reading gives one summons with all its
 * parts, or the register of all summonses joined to the localities of their taxpayers.
 */
#include "enforcement/store/procedure/summonses.h"

#include "core/store/settings_file.h"
#include "enforcement/rules/procedure/summonses.h"
#include "platform/base/dates.h"
#include "platform/base/error.h"
#include "register/store/taxpayers.h"

namespace zumiro {

namespace {

// Stops at the first summons that blocks, so the message names one even when there are several.
void requireNoBlockingSummons(Transaction& tx, Id IDGOS)
{
    for (const Somatii& summons : tx.where<Somatii>("IDGOS", IDGOS)) {
        if (blocksNewSummons(summons))
            throw Error(QString("La acest ROL mai este Somatia %1 / %2 nesolutionata!")
                            .arg(summons.NR)
                            .arg(dateText(summons.DINDATA)));
    }
}

void changeSummons(Database& db, Id IDSOM, const std::function<void(Somatii&)>& edit)
{
    WriteTransaction tx(db);
    // No row updated means that the summons was deleted after the caller had read it. The error
    // leaves before the commit.
    if (tx.update<Somatii>("IDSOM", IDSOM, edit) == 0)
        throw Error("Somatia a fost stearsa intre timp!");
    tx.commit();
}

} // namespace

std::optional<SummonsFile> loadSummons(Database& db, Id IDSOM)
{
    ReadTransaction tx(db);
    const auto summons = tx.first<Somatii>("IDSOM", IDSOM);
    if (!summons)
        return {};
    return SummonsFile{*summons, tx.where<SomDet>("IDSOM", IDSOM),
                       tx.first<Gospodar>("IDGOS", summons->IDGOS).value_or(Gospodar())};
}

void requireNoBlockingSummons(Database& db, Id IDGOS)
{
    ReadTransaction tx(db);
    requireNoBlockingSummons(tx, IDGOS);
}

// Checks neither the taxpayer nor earlier summonses, and does not commit; the caller's transaction
// has to do both.
Id addSummons(WriteTransaction& tx, Somatii summons, std::vector<SomDet> lines)
{
    summons.IDSOM = UrmatorulID(tx, "IDSOM");
    // A summons numbered 41 leaves the operator's NRSOM at 42.
    ScrieContor(tx, summons.OPERAT, "NRSOM", summons.NR + 1);
    // The IDSOM is known only now, so whatever the lines carried before is overwritten.
    for (SomDet& line : lines)
        line.IDSOM = summons.IDSOM;
    tx.insert(summons);
    tx.insert(lines);
    return summons.IDSOM;
}

Id addSummons(Database& db, const SummonsFile& file)
{
    WriteTransaction tx(db);
    requireTaxpayer(tx, file.summons.IDGOS);
    // Checked in the transaction that inserts, whether or not the caller has asked beforehand.
    requireNoBlockingSummons(tx, file.summons.IDGOS);
    const Id IDSOM = addSummons(tx, file.summons, file.lines);
    tx.commit();
    return IDSOM;
}

void deleteSummons(Database& db, Id IDSOM)
{
    WriteTransaction tx(db);
    // The lines go in the same transaction as their summons, so none are left with an IDSOM that
    // no longer exists.
    tx.remove<SomDet>("IDSOM", IDSOM);
    tx.remove<Somatii>("IDSOM", IDSOM);
    tx.commit();
}

void cancelSummons(Database& db, Id IDSOM, const QString& reason)
{
    changeSummons(db, IDSOM, [&](Somatii& summons) {
        summons.ANULAT = "DA";
        summons.OBS = reason;
    });
}

void recordDelivery(Database& db, Id IDSOM, QDate date, const QString& mode)
{
    changeSummons(db, IDSOM, [&](Somatii& summons) {
        // The date is stored as a day number, not as a date, and readers have to convert it back.
        summons.DATACONF = int(dayNumber(date));
        summons.TIPCONF = mode;
    });
}

QStringList cancellationReasons(Database& db)
{
    QStringList reasons;
    ReadTransaction(db).forEach<Somatii>({"OBS"}, [&](const Somatii& summons) {
        if (!summons.OBS.isEmpty())
            reasons << summons.OBS;
    });
    reasons.removeDuplicates();
    reasons.sort();
    return reasons;
}

std::vector<ListedSummons> loadCentralRegister(Database& db)
{
    std::vector<ListedSummons> listed;
    {
        ReadTransaction tx(db);
        QHash<Id, QString> localities;
        tx.forEach<Gospodar>({"IDGOS", "SATUL"},
                             [&](const Gospodar& taxpayer) { localities[taxpayer.IDGOS] = taxpayer.SATUL; });
        tx.forEach<Somatii>({}, [&](const Somatii& summons) {
            // This also keeps out summonses whose taxpayer has been deleted, as they would have no
            // locality to show.
            if (localities.contains(summons.IDGOS))
                listed.push_back({summons, localities[summons.IDGOS]});
        });
    }
    sortByKey(listed, [](const Somatii& summons) { return std::pair(summons.NUMEP, summons.NR); });
    return listed;
}

} // namespace zumiro
