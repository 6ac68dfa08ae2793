/*
 * Fills the choice lists from the data folder. The lists of names go through withNames, which
 * appends what a query gives to the names it receives; the levies and zones are loaded as whole
 * rows instead.
 */
#include "core/store/lookups.h"

#include "core/store/database.h"
#include "platform/sql/query.h"

namespace zumiro {
namespace {

QStringList withNames(QStringList names, Database& db, const char* statement)
{
    ReadTransaction tx(db);
    for (sql::Query query(tx, statement); query.next();) {
        const QString name = query.text(0);
        // The first spelling met stays, and a kept name is not trimmed.
        if (!name.trimmed().isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

} // namespace

QStringList taxpayerLocalities(Database& db)
{
    return withNames({}, db, "SELECT DISTINCT SATUL FROM Gospodar ORDER BY SATUL");
}

constexpr const char* ofZones = "SELECT LOCALIT FROM DefZone ORDER BY LOCALIT";

QStringList allLocalities(Database& db)
{
    // Gives two sorted runs, not one: taxpayers in A and C with zones B and c give A, C, B.
    return withNames(taxpayerLocalities(db), db, ofZones);
}

QStringList zoneLocalities(Database& db)
{
    return withNames({}, db, ofZones);
}

QStringList operatorIndicators(Database& db)
{
    return withNames({}, db, "SELECT DISTINCT INDOP FROM Gospodar ORDER BY INDOP");
}

QStringList levyNames(Database& db, Levies which)
{
    switch (which) {
    case Levies::Fees: return withNames({}, db, "SELECT GRUPA FROM CODCL WHERE TIP = 'T' ORDER BY GRUPA");
    case Levies::FeesAndFines:
        return withNames({}, db, "SELECT GRUPA FROM CODCL WHERE TIP <> 'I' ORDER BY GRUPA");
    default: return withNames({}, db, "SELECT GRUPA FROM CODCL ORDER BY GRUPA");
    }
}

std::vector<CODCL> loadLevies(Database& db)
{
    return ReadTransaction(db).all<CODCL>();
}

std::vector<DefZone> loadZones(Database& db)
{
    return ReadTransaction(db).all<DefZone>();
}

} // namespace zumiro
