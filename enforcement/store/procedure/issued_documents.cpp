/*
 * Turns the rows of Instiintari, Somatii and Popriri into the lists that registers and reports
 * show. The lists of one taxpayer or one operator go through documentsWhere, which picks the table
 * by kind and hands the rows to documentsOf for a common form. The measures of a period come from
 * readMeasures, which joins the three tables to the taxpayers in memory, and are then sorted.
 * Nothing here writes to the database.
 */
#include "enforcement/store/procedure/issued_documents.h"

namespace zumiro {

namespace {

// Works for both tables because their fields bear the same names, except the id; key points to
// that one, IDINS or IDSOM.
template <class Row>
std::vector<IssuedDocument> documentsOf(const std::vector<Row>& rows, Id Row::*key)
{
    std::vector<IssuedDocument> documents;
    for (const Row& row : rows)
        documents.push_back(
            {row.*key, row.NR, row.DINDATA, row.SUMA, row.ROL, row.NUMEP, row.ADRESA, row.OPERAT});
    return documents;
}

std::vector<IssuedDocument> documentsWhere(Database& db, EnforcementKind kind, const QString& column,
                                           const Value& value)
{
    ReadTransaction tx(db);
    if (kind == EnforcementKind::PaymentNote)
        return documentsOf(tx.where<Instiintari>(column, value), &Instiintari::IDINS);
    return documentsOf(tx.where<Somatii>(column, value), &Somatii::IDSOM);
}

std::vector<EnforcementMeasure> readMeasures(Database& db, const Period& period, PersonType type)
{
    ReadTransaction tx(db);
    const QString TIP = personTypeText(type);
    QHash<Id, EnforcementMeasure> debtors;
    // This pass must come first: the three passes below take the ROL from this map and use it to
    // tell whose rows count.
    tx.forEach<Gospodar>({"IDGOS", "TIP", "NUMEP", "ROL"}, [&](const Gospodar& taxpayer) {
        if (taxpayer.TIP == TIP)
            debtors[taxpayer.IDGOS] = {taxpayer.NUMEP, taxpayer.ROL};
    });
    // A row whose taxpayer is of the other type, or no longer has a file, is not in the map and is
    // dropped.
    const auto counts = [&](const auto& row) {
        return period.contains(row.DINDATA) && debtors.contains(row.IDGOS);
    };

    std::vector<EnforcementMeasure> measures;
    tx.forEach<Somatii>({"IDGOS", "NR", "DINDATA", "NUMEP", "ANULAT", "OBS"}, [&](const Somatii& row) {
        if (counts(row) && !isCancelled(row))
            measures.push_back({.NUMEP = row.NUMEP,
                                .ROL = debtors[row.IDGOS].ROL,
                                .NRS = row.NR,
                                .DATAS = row.DINDATA,
                                .OBS = row.OBS});
    });
    tx.forEach<Instiintari>({"IDGOS", "NR", "DINDATA", "NUMEP"}, [&](const Instiintari& row) {
        if (counts(row))
            measures.push_back(
                {.NUMEP = row.NUMEP, .ROL = debtors[row.IDGOS].ROL, .NRI = row.NR, .DATAI = row.DINDATA});
    });
    tx.forEach<Popriri>({"IDGOS", "NRTITLU", "DINDATA"}, [&](const Popriri& row) {
        if (counts(row)) {
            // The garnishment starts as a copy of the debtor's entry, so its name comes from the
            // taxpayer's file. Notes and summonses show the name recorded on them instead.
            EnforcementMeasure& measure = measures.emplace_back(debtors[row.IDGOS]);
            measure.NRP = row.NRTITLU;
            measure.DATAP = row.DINDATA;
        }
    });
    return measures;
}

} // namespace

std::vector<IssuedDocument> loadTaxpayerDocuments(Database& db, EnforcementKind kind, Id IDGOS)
{
    std::vector<IssuedDocument> documents = documentsWhere(db, kind, "IDGOS", IDGOS);
    std::ranges::stable_sort(documents, {}, &IssuedDocument::DINDATA);
    return documents;
}

std::vector<IssuedDocument> loadOperatorDocuments(Database& db, EnforcementKind kind, const QString& OPERAT,
                                                  const Period& period)
{
    std::vector<IssuedDocument> documents = documentsWhere(db, kind, "OPERAT", OPERAT);
    // The query matches the operator only, so the period is applied to the rows it returned.
    std::erase_if(documents,
                  [&](const IssuedDocument& document) { return !period.contains(document.DINDATA); });
    sortByKey(documents,
              [](const IssuedDocument& document) { return std::pair(document.DINDATA, document.NR); });
    return documents;
}

std::vector<EnforcementMeasure> loadEnforcementMeasures(Database& db, const Period& period, PersonType type)
{
    std::vector<EnforcementMeasure> measures = readMeasures(db, period, type);
    // No date sorts before every date.
    sortByKey(measures, [](const EnforcementMeasure& measure) {
        // For one name, a note of 3 March, a summons of 10 April and a garnishment of 5 May have
        // the keys (none, none, 3 March), (none, 10 April, none) and (5 May, none, none), which
        // puts them in that order.
        return std::tuple(measure.NUMEP, measure.DATAP, measure.DATAS, measure.DATAI);
    });
    return measures;
}

std::vector<F2201Person> loadF2201Persons(Database& db, const Period& period)
{
    const auto summonses = ReadTransaction(db).all<Somatii>({"CNP", "TIP", "NR", "DINDATA", "ANULAT"});
    return f2201Persons(summonses, period);
}

} // namespace zumiro
