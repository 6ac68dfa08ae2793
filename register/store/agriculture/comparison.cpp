/*
 * Sets the land that taxpayers are taxed for against the land in the register's data folder, and
 * posts documents that settle the differences. The search first fills blanks in our own pages and
 * commits that, then loads both sides into memory and leaves the comparing to compareLand. Posting
 * writes the documents and the borderou's number in one transaction, under the key from which the
 * last number is read.
 */
#include "register/store/agriculture/comparison.h"

#include "core/store/settings_file.h"
#include "register/store/agriculture/register_tables.h"
#include "register/store/debits.h"
#include "register/store/taxpayers.h"

namespace zumiro {
namespace {

QString numberKey(LandBorderou borderou)
{
    return borderou == LandBorderou::Debit ? "BDDifNr" : "BSDifNr";
}

/// The sixth classification came later than the others, and older rows have blanks there.
void zeroBlanksOfZoneF(Database& db)
{
    WriteTransaction tx(db);
    dbase::Table& pages = tx.table<Pag4>();
    std::vector<const dbase::Field*> columns = {&pages.field("CCF")};
    // The columns count from 1, so these are AL1F, AL2F and so on, up to the size of Pag4::AL.
    for (std::size_t row = 1; row <= Pag4().AL.size(); ++row)
        columns.push_back(&pages.field(QString("AL%1F").arg(row)));

    for (auto cursor = pages.scan(); cursor.next();) {
        const auto isBlank = [&](const dbase::Field* column) {
            return column->bytes(cursor.record()).empty();
        };
        // A row without blanks is not rewritten, so once all are filled a later run replaces
        // nothing.
        if (std::ranges::none_of(columns, isBlank))
            continue;
        // A copy of the raw record, so that the other columns go back byte for byte.
        QByteArray record(cursor.record(), pages.recordLength());
        for (const dbase::Field* column : columns) {
            if (isBlank(column))
                column->write(record.data(), Fixed(0));
        }
        pages.replace(cursor, record);
    }
    tx.commit();
}

TaxedLand loadTaxedLand(Database& db)
{
    ReadTransaction tx(db);
    std::vector<Debit> documents = tx.all<Debit>({"IDGOS", "CATEG", "DENUM", "FISIER", "VAL1"});
    std::erase_if(documents, std::not_fn(isLandPurchaseOrSale));
    return {tx.all<Gospodar>({"IDGOS", "SATUL", "ROL", "NUMEP"}), ByTaxpayer(tx.all<Pag1>()),
            ByTaxpayer(tx.all<Pag4>()), ByTaxpayer(std::move(documents)), tx.all<DefZone>()};
}

RegisteredLand loadRegisteredLand(const QString& folder)
{
    Database tables(folder, Database::Owner::OtherProgram);
    ReadTransaction tx(tables);
    return {tx.all<RaHousehold>({"IDID", "ROL", "ANULAT"}), loadYearsLand(tx)};
}

} // namespace

bool holdsRegisterTables(const QString& folder)
{
    return os::exists(folder + "/Cap2b.dbf");
}

std::vector<LandDifference> findLandDifferences(Session& session, const QString& registerFolder,
                                                Progress& progress)
{
    progress.start("Caut in Taxe...", 0);
    // Must come before loadTaxedLand, which reads these pages. It stays committed even if the
    // register then cannot be read.
    zeroBlanksOfZoneF(session.db);
    const TaxedLand taxed = loadTaxedLand(session.db);
    progress.start("Caut in Reg.Agricol Cap.2a)...", 0);
    const RegisteredLand registered = loadRegisteredLand(registerFolder);
    progress.start("Caut BD/BS...", 0);
    return compareLand(taxed, registered, session.settings);
}

QString lastLandBorderou(Database& db, LandBorderou borderou)
{
    return CitesteSet(db, serverSection, numberKey(borderou));
}

void postLandBorderou(Database& db, std::span<const LandDifference> differences, LandBorderou borderou,
                      std::int64_t NR, QDate today)
{
    std::vector<Debit> documents;
    for (const LandDifference& difference : differences) {
        if (isSettledBy(difference, borderou))
            documents.push_back(settlingDocument(difference, NR, today));
    }

    WriteTransaction tx(db);
    for (const Debit& document : documents) {
        // A document with IDGOS 0 has no taxpayer file to look for. The others are all checked
        // before the first debit is added.
        if (document.IDGOS > 0)
            requireTaxpayer(tx, document.IDGOS);
    }
    addDebits(tx, std::move(documents));
    // Stored even when no difference was settled. If a step above throws, neither the documents
    // nor the number are committed.
    ScrieSet(tx, serverSection, numberKey(borderou), QString::number(NR));
    tx.commit();
}

} // namespace zumiro
