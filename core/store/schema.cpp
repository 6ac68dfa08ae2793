/*
 * Prepares a data folder for use: fills in the missing tables, records the program version and
 * tells whether taxpayers exist. All tables are made in one transaction, so an error on the way
 * leaves none of them behind. Ini and CODCL also get their first rows there, while the others
 * start empty.
 */
#include "core/store/schema.h"

#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "core/store/settings_file.h"
#include "core/store/settings_store.h"

namespace zumiro {
namespace {

/// Tells whether the table was missing.
template <class Row>
bool CreeazaTabel(WriteTransaction& tx)
{
    if (tx.exists(dbase::rowLayout<Row>().table()))
        return false;
    tx.createTable<Row>();
    return true;
}

void CreeazaCODCL(WriteTransaction& tx)
{
    // The rows go in only with a new table, so running this again draws no ids and adds no
    // duplicates.
    if (!CreeazaTabel<CODCL>(tx))
        return;
    const QString levies[] = {
        impozitCladiri, impozitIntravilan, impozitTransport, impozitExtravilan,
        "Salubritate",  "Concesionari",    "Iluminat",       "PSI",
        "Paza",         "Taxa pe pasune",  "Vehicule lente", "Vehicule neinmatriculate",
    };
    for (const QString& levy : levies)
        tx.insert(CODCL{.IDCOD = UrmatorulID(tx, "IDCOD"), .GRUPA = levy, .TIP = isTax(levy) ? "I" : "T"});
}

} // namespace

void CreeazaTabele(Database& db)
{
    WriteTransaction tx(db);
    forEachTableMade([&]<class Row>(const Row*) {
        if constexpr (std::is_same_v<Row, Ini>) {
            if (!tx.exists(dbase::rowLayout<Ini>().table()))
                CreeazaIni(tx, Settings());
        } else if constexpr (std::is_same_v<Row, CODCL>)
            CreeazaCODCL(tx);
        else
            CreeazaTabel<Row>(tx);
    });
    tx.commit();
}

void VerificaVersiune(Database& db)
{
    // The year is not padded: 2024 gives VER24, but 2005 gives VER5.
    const QString key = "VER" + QString::number(AnFiscal % 100);
    WriteTransaction tx(db);
    // A text that does not parse counts as version 1. An equal or later version is left as it
    // stands.
    if (VersiuneProgram > Fixed::parse(CitesteSet(tx, "CONST", key)).value_or(1))
        ScrieSet(tx, "CONST", key, VersiuneProgram.toString(4));
    tx.commit();
}

bool BazaGoala(Database& db)
{
    return ReadTransaction(db).isEmpty<Gospodar>();
}

} // namespace zumiro
