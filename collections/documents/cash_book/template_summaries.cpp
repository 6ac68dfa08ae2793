/*
 * Produces the receipt summaries that are based on workbook templates. A typical one scans the
 * receipts in scope, lets a rules function group them into a table, replaces the markers in the
 * template's head, fills the detail rows and gives back the path of the saved file. Where the
 * number of columns or blocks depends on the data, the template is widened first and the new
 * columns get their names and markers before the fill, which finds its cells by those markers. Row
 * and column constants describe the template, so they change together with it.
 */
#include "collections/documents/cash_book/summaries.h"
#include "collections/rules/cash_book/receipt_tables.h"
#include "collections/rules/cash_book/receipt_totals.h"
#include "collections/store/cash_book/cash_book.h"
#include "core/documents/templates.h"
#include "core/documents/xls_fillers.h"
#include "core/rules/taxes.h"
#include "core/store/lookups.h"
#include "platform/base/dates.h"
#include "platform/os/file.h"

#include <QDir>

#include <numeric>

namespace zumiro {

namespace {

using Record = XlsRecords::Record;

const QString& townHall(const Session& session)
{
    return session.settings.text("PrimariaLab");
}

/// The fields of the documents' heads, and after them one for each of their amounts.
XlsRecords tableRecords(const std::vector<ReceiptTableRow>& rows, const QStringList& amountFields)
{
    const QStringList head = {"ROL", "NUMEP", "TIP", "TIPF", "SERIA", "NR", "DATAI", "INCANUME", "TOTAL"};
    return XlsRecords(head + amountFields, rows,
                      [width = head.size() + amountFields.size()](const ReceiptTableRow& row) {
                          Record record;
                          record.reserve(width);
                          // The values follow the order of the head names above, and the row's
                          // amounts follow amountFields. A field added in one place needs its
                          // value at the same position in the other.
                          record.insert(record.end(), {row.ROL, row.NUMEP, row.TIP, row.TIPF, row.SERIA,
                                                       row.NR, row.DATAI, row.INCANUME, row.TOTAL});
                          record.insert(record.end(), row.amounts.begin(), row.amounts.end());
                          return record;
                      });
}

/// Writes the markers of the fields side by side.
void setMarkers(xls::Sheet sheet, int row, int column, const QStringList& fields)
{
    for (const QString& field : fields)
        sheet.set(row, column++, '#' + field);
}

/// Fills the collections by levy with the totals of each tax and person type as plain numbers.
void fillWithoutRowFormulas(TExportXLSModel& list, int detailRow, const std::vector<ReceiptTableRow>& rows,
                            const QStringList& fields)
{
    constexpr int width = CollectionsByLevy::taxWidth, halves = CollectionsByLevy::taxColumns / width;
    // Each group of amounts is followed by its total. With a width of 5, the totals stand in
    // columns 13, 19, 25 and so on up to 55 for the eighth group, right before the fee columns
    // that start at 56.
    const auto totalColumn = [](int half) { return 13 + half * (width + 1); };
    xls::Sheet sheet = list.sheet();
    // Replaces the template's formulas before the fill copies the detail row, so that the copies
    // carry a plain zero instead.
    for (int half = 0; half < halves; ++half)
        sheet.set(detailRow, totalColumn(half), Lei());
    list.UmpleDinDataSet(tableRecords(rows, fields));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        for (int half = 0; half < halves; ++half) {
            const auto first = rows[index].amounts.begin() + half * width;
            // A zero total needs no writing, since the detail row already holds zero there. This
            // saves many cell writes in a long list.
            if (const Lei total = std::accumulate(first, first + width, Lei()); total != 0)
                sheet.set(detailRow + int(index), totalColumn(half), total);
        }
    }
}

QString documentName(const QString& TIP)
{
    // A type that is not listed gives an empty text.
    static const QHash<QString, QString> names = {{cashReceipt, "Chitanta"},
                                                  {compensationNote, "Nota contab."},
                                                  {paymentOrder, "Disp.plata"},
                                                  {bankPayment, "Virament"}};
    return names.value(TIP);
}

} // namespace

QString showCollectionsByLevy(Session& session, const SummaryScope& scope)
{
    using Table = CollectionsByLevy;
    constexpr int nameRow = 7, accountRow = 9, detailRow = 12, firstFeeColumn = 56;
    const std::vector<CODCL> levies = loadLevies(session.db);
    const Table table = collectionsByLevy(scanReceipts(session.db, scope));
    const int fees = int(table.fees.size());

    TExportXLSModel list(session.folders, "BordRCInc.xls");
    XlsMarkers markers = {{"#PRIMARIA", "UAT " + townHall(session)},
                          {"#CASIER", scope.INCANUME},
                          {"#PERIOADA", "in perioada " + scope.period.text()}};
    // Two markers for each of the first four tax groups, with the flag true in the first of each
    // pair. Half 5, for example, writes [C6] with the account of the third group and the flag
    // false.
    for (int half = 0; half < 8; ++half) {
        markers.push_back(
            {QString("[C%1]").arg(half + 1), CodClasificare(levies, GrupeImpozite[half / 2], half % 2 == 0)});
    }
    list.replace(markers);

    QStringList fields;
    // Names the amounts C1, C2 and so on in the order of the table's amounts: those of the taxes
    // first, then feeWidth names for each fee.
    while (fields.size() < Table::taxColumns + Table::feeWidth * fees)
        fields << 'C' + QString::number(fields.size() + 1);
    xls::Sheet sheet = list.sheet();
    // The fee columns are multiplied while they still are as the template has them; the loop below
    // then gives each copy its own name, account and markers.
    sheet.repeatColumns(firstFeeColumn, firstFeeColumn + Table::feeWidth - 1, fees);
    for (int fee = 0; fee < fees; ++fee) {
        const int offset = Table::feeWidth * fee;
        // A fee whose group is not among the levies still gets its columns, with a dash for the
        // account.
        const auto levy = std::ranges::find(levies, table.fees[fee], &CODCL::GRUPA);
        sheet.set(nameRow, firstFeeColumn + offset, table.fees[fee]);
        sheet.set(accountRow, firstFeeColumn + offset, levy == levies.end() ? QString("-") : levy->CODCLF);
        setMarkers(sheet, detailRow, firstFeeColumn + offset,
                   fields.mid(Table::taxColumns + offset, Table::feeWidth));
    }
    // Eight formulas for each of a year's receipts would almost double the wait.
    constexpr std::size_t mostRowsWithFormulas = 2000;
    if (table.rows.size() <= mostRowsWithFormulas)
        list.UmpleDinDataSet(tableRecords(table.rows, fields));
    else
        fillWithoutRowFormulas(list, detailRow, table.rows, fields);
    return list.SalveazaSiArata();
}

QString showCompensations(Session& session, const SummaryScope& scope)
{
    constexpr int nameRow = 7, detailRow = 10, firstColumn = 9;
    const CompensationTable table = compensationTable(scanReceipts(session.db, scope));
    // Checked before the template is opened, so an empty result leaves no file behind.
    if (table.accounts.empty())
        return {};

    const Period& period = scope.period;
    TExpXLSOLE list(session.folders, "CenNC.xls");
    list.replace({{"[UAT]", townHall(session)},
                  {"[OPERATOR]", scope.INCANUME},
                  {"[PERIOADA]", period.Data0 == period.Data1 ? "in data de " + dateText(period.Data0)
                                                              : "in perioada " + period.text()}});

    xls::Sheet sheet = list.sheet();
    sheet.repeatColumns(firstColumn, firstColumn + CompensationTable::width - 1, int(table.accounts.size()));
    QStringList fields;
    for (int key = 1; const RevenueAccount& account : table.accounts) {
        // The number of fields so far is also the column offset, so the name must be written
        // before this account's six fields are added. The first account starts in column 9 and the
        // second in column 15. The list of parts has to stay as long as CompensationTable::width.
        sheet.set(nameRow, firstColumn + int(fields.size()),
                  account.GRUPA + " - " + account.CODCLAS + " - P" + account.TIPF);
        // The key keeps the names apart: REST1 belongs to the first account and REST2 to the
        // second.
        for (const char* part : {"REST", "MAJR", "DEP", "CURENT", "MAJOR", "RED"})
            fields << part + QString::number(key);
        ++key;
    }
    setMarkers(sheet, detailRow, firstColumn, fields);
    list.UmpleDinQuery(tableRecords(table.rows, fields));
    return list.InchideXLS(true);
}

QString showCollectorTotals(Session& session, const SummaryScope& scope)
{
    const CollectorTotals totals = collectorTotals(scanReceipts(session.db, scope));

    // The town hall's own copy, made at its first use.
    const QString path = QDir(session.folders.CaleDate).filePath("CCI.xls");
    // An existing copy is never overwritten here, so changes made to it stay in use.
    if (!os::exists(path))
        ExtrageModel("CCI.xls", path);
    TExportXLSModel list(session.folders);
    list.DeschideModel(path);

    list.replace(
        {{"#PRIMARIA", townHall(session)}, {"#PERIOADA", scope.period.text()}, {"#TOTG", totals.TOTAL}});
    // Rows 6 to 9 form the block of one account. They are multiplied before any fill, while their
    // markers are still in place.
    list.sheet().repeatRows(6, 9, int(totals.blocks.size()));
    for (const auto& [account, shares] : totals.blocks) {
        XlsRecords records({"GRUPA", "CODCLAS", "TIPF", "INCANUME", "TOTAL"});
        for (const CollectorTotals::Share& share : shares)
            records.add({account.GRUPA, share.CODCLAS, account.TIPF, share.INCANUME, share.TOTAL});
        // No position is passed: the blocks are filled one after another, in the order of
        // totals.blocks.
        list.UmpleDinDataSet(records);
    }
    return list.SalveazaSiArata();
}

QString showBudgetAccountTotals(Session& session, const SummaryScope& scope)
{
    XlsRecords records({"CODCLAS", "CURENT", "BONIF", "MAJORC", "RESTANT", "MAJORR", "TOTAL"});
    for (const auto& [CODCLAS, total] : budgetAccountTotals(scanReceipts(session.db, scope))) {
        const ReceiptParts& sum = total.parts;
        // Deposits have no column of their own and are counted with the current amounts.
        records.add({CODCLAS, sum.CURENT + sum.DEPOZIT, sum.REDUCERE, sum.MAJOR, sum.RESTANTA, sum.MAJOREST,
                     total.TOTAL});
    }
    return showXlsList(session.folders, "ModConTot.xls",
                       {{"#PRIMARIA", townHall(session)},
                        {"#PERIOADA", "perioada " + scope.period.text()},
                        {"#CONTABIL", session.settings.text("ContabilLab")}},
                       records);
}

QString showCashPayments(Session& session, const SummaryScope& scope)
{
    const std::vector<RegCasa> payments =
        cashPayments(loadCashEntries(session.db, scope), scanReceipts(session.db, scope));
    return showXlsList(session.folders, "ListPlat.xls", {{"#PERIOADA", scope.period.text()}},
                       XlsRecords({"DATAI", "DOCJUS", "PLATIT"}, payments, [](const RegCasa& payment) {
                           return Record{payment.DATAI, payment.DOCJUS, payment.PLATIT};
                       }));
}

QString showArrearsCollected(Session& session, const SummaryScope& scope)
{
    std::vector<ArrearsCollected> ofSheet[2];
    // Compensation notes go to the second list and all other documents to the first. The rows are
    // moved out of the scan's temporary result, which is not used again.
    for (ArrearsCollected& arrears : arrearsCollected(scanReceipts(session.db, scope)))
        ofSheet[arrears.TIP == compensationNote ? 1 : 0].push_back(std::move(arrears));

    TExportXLSModel list(session.folders, "ChitRam.xls");
    // Lists count from 0 and sheets from 1. A sheet is selected before its markers are replaced
    // and its rows filled, and this happens for an empty list too, so its head is still completed.
    for (int sheet = 1; const std::vector<ArrearsCollected>& rows : ofSheet) {
        list.selectSheet(sheet++);
        list.replace({{"#UAT", townHall(session)}, {"#PERIOADA", scope.period.text()}});
        list.UmpleDinDataSet(
            XlsRecords({"SATUL", "TIPF", "ROL", "DOCJUS", "NR", "DATAI", "GRUPA", "RESTANTA", "MAJOREST"},
                       rows, [](const ArrearsCollected& a) {
                           return Record{a.SATUL, a.TIPF,  a.ROL,      documentName(a.TIP), a.NR,
                                         a.DATAI, a.GRUPA, a.RESTANTA, a.MAJOREST};
                       }));
    }
    return list.SalveazaSiArata();
}

QString showServiceNote(Session& session, const SummaryScope& scope)
{
    const ServiceNoteTotals totals = serviceNoteTotals(scanReceipts(session.db, scope));
    // Without receipts the sums are left empty instead of showing zero, while the count itself
    // shows 0.
    const auto shown = [&](Lei sum) { return totals.NRCHIT == 0 ? Value() : Value(sum); };

    TExpXLSOLE note(session.folders, "NotaServ.xls");
    note.replace({{"[OPERAT]", scope.INCANUME},
                  {"[UAT]", townHall(session)},
                  {"[PERIOADA]", scope.period.text()},
                  {"#CURENT", shown(totals.CURENT)},
                  {"#RESTANTA", shown(totals.RESTANTA)},
                  {"#PENAL", shown(totals.PENAL)},
                  {"#NRCHIT", Fixed(totals.NRCHIT)}});
    return note.InchideXLS(true);
}

} // namespace zumiro
