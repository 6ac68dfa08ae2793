/*
 * Builds the account register as a workbook: loads the books, works out the levy accounts, makes a
 * record of each and fills a template. Field names and record values both take their movement
 * columns from the same table, in the same order, so a column added there reaches both.
 */
#include "core/documents/xls_fillers.h"
#include "core/store/output_files.h"
#include "enforcement/documents/audit/audit_reports.h"
#include "enforcement/store/audit/audit_tables.h"

namespace zumiro {

QString RegistruPartizi(Session& session, PersonType type, QDate today, Progress& progress)
{
    const QString working = "Calculez...";
    progress.start(working, 0);
    const AccountBooks books = loadAccountBooks(session.db);
    // The number of taxpayers is known only after loading, so progress starts again.
    progress.start(working, books.accounts.taxpayers.size());

    QStringList fields = {"GRUPA", "CODCL"};
    for (const MovementColumn& column : movementColumns)
        fields << column.name;
    XlsRecords records(fields);
    for (const LevyAccount& levy : levyAccounts(books, type, today, progress)) {
        XlsRecords::Record record = {levy.GRUPA, levy.budgetAccount};
        for (const MovementColumn& column : movementColumns)
            record.emplace_back(levy.*column.amount);
        records.add(std::move(record));
    }

    TExpXLSOLE book(session.folders, "Partizi.xls");
    book.FisierLucru = FisierTemporar(session.folders, "RegPartizi", ".xls");
    book.UmpleDinQuery(records);
    return book.InchideXLS(false);
}

} // namespace zumiro
