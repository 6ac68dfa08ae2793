/*
 * Makes the lists that sum up levies or show them by taxpayer: opening amounts, amounts
 * outstanding, collection rates and the analytic statement. Each takes the same path: load the
 * accounts or the list sources, let the rules compute the lines, then fill a template with one
 * record a line. Field names and record values are matched by position, so they must change
 * together.
 */
#include "enforcement/rules/lists/levy_totals.h"

#include "collections/store/accounts.h"
#include "core/documents/xls_fillers.h"
#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "enforcement/documents/lists/headings.h"
#include "enforcement/documents/lists/lists.h"
#include "enforcement/store/lists/list_sources.h"

namespace zumiro {

QString RezumatLa0101(Session& session, Progress& progress)
{
    progress.start("Calculez Lista de incasat...", 2);
    // Names the columns wanted from each table. If the totals come to use another field, it has to
    // be requested here as well.
    const auto town = loadListSources(session.db, {.taxpayers = "TIP",
                                                   .balances = "GRUPA DATORI DEPOZI MAJORI",
                                                   .exemptions = "SCCLAD SCCC SCTI SCTE SCAUTO",
                                                   .initialDebts = true,
                                                   .levies = true});
    // The two steps announced at the start are the loading and the computing; filling the workbook
    // is not counted.
    progress.step();
    const auto totals = openingTotals(town);
    progress.step();
    return showXlsList(
        session.folders, "ListaDeInc.xls",
        {{"[LADATA]", onTheDay(PrimaZiAn())},
         {"[UAT]", townHallOf(session)},
         {"[PRIMAR]", session.settings.text("PrimarLab")},
         {"[OPERAT]", session.UtilizatorCurent.NUME}},
        XlsRecords({"GRUPA", "CODCL", "LR", "LRMAJ", "LRMAJC", "CUR"}, totals, [](const OpeningTotal& t) {
            return XlsRecords::Record{t.GRUPA, t.CODCL, t.LR, t.LRMAJ, t.LRMAJC, t.CUR};
        }));
}

QString RezumatIncasari(Session& session, const CollectCriteria& criteria, Progress& progress)
{
    // The same day serves the computation and the heading, so the list states the day for which
    // its penalties and balances were asked.
    const auto totals =
        outstandingTotals(loadTownAccounts(session.db), criteria.taxpayers, criteria.DataC, progress);
    return showXlsList(
        session.folders, "CenRes.xls", {{"#LADATA", onTheDay(criteria.DataC)}},
        XlsRecords({"GRUPA", "TIP", "RAM", "CUR", "AVANS", "MAJ"}, totals, [](const OutstandingTotal& t) {
            return XlsRecords::Record{t.GRUPA, t.TIP, t.RAM, t.CUR, t.AVANS, t.MAJ};
        }));
}

QString GradColectare(Session& session, Progress& progress)
{
    // Started without a total, to show the text while loading; the progress is then handed on to
    // the computation.
    progress.start("Calculez Matricola...", 0);
    const auto town = loadListSources(
        session.db,
        {.taxpayers = "TIP", .balances = "GRUPA SUMA", .debits = "GRUPA SUMAINI", .receipts = true});
    const auto rates = collectionRates(town, progress);

    TExpXLSOLE list(session.folders, "Grad.xls");
    // The heading carries the current day, not a chosen one, so the same list made tomorrow is
    // dated differently.
    list.InlocuiesteTot("#LADATA", onTheDay());
    list.UmpleDinQuery(XlsRecords(
        {"Grupa", "Tip", "MAT0", "DEBITE", "SCAZ", "BONIF", "INCAS"}, rates, [](const CollectionRate& r) {
            return XlsRecords::Record{r.GRUPA, r.TIP, r.MAT0, r.DEBITE, r.SCAZ, r.BONIF, r.INCAS};
        }));
    return list.InchideXLS(true);
}

// Kept apart from the list itself, so that sources loaded once can serve several selections. Only
// levies accepted by isFeeOrFine are kept.
ListSources loadAnalyticSources(Session& session)
{
    return loadListSources(session.db, {.taxpayers = "SATUL ROL NUMEP CNP ADRESA NRPERS TIP",
                                        .debts = "GRUPA SUMA REST SUMA2 RESTINI",
                                        .balances = "GRUPA SUMA REST DATOR DEPOZ DATORI DEPOZI",
                                        .keepsLevy = isFeeOrFine});
}

// Loads nothing, so the sources must already hold the columns read here, such as those from
// loadAnalyticSources.
QString SituatieAnalitica(Session& session, const ListSources& town, const LevySelection& selection)
{
    const auto lines = analyticLines(town, selection);
    const QStringList fields = {"ROL",    "NUMEP", "TIP", "NRPERS", "CNP",   "SAT",
                                "ADRESA", "GRUPA", "LR",  "CURENT", "INCAS", "SOLDF"};
    // The collected amount is computed by the line when asked for, while the other amounts are
    // stored in it.
    const auto recordOf = [](const AnalyticLine& line) {
        const Gospodar& p = *line.owner;
        return XlsRecords::Record{p.ROL,   p.NUMEP,     p.TIP,        Fixed(line.NRPERS),
                                  p.CNP,   p.SATUL,     p.ADRESA,     line.GRUPA,
                                  line.LR, line.CURENT, line.INCAS(), line.SOLDF};
    };
    // Any type has its own wording, the entry for all persons, instead of the text of a definite
    // type.
    const QString type = selection.type == PersonType::Any ? anyPersonEntry : personTypeText(selection.type);
    return showXlsList(session.folders, "SAnalitica.xls",
                       {{"[TIP]", type}, {"[ANUL]", QString::number(AnFiscal)}},
                       XlsRecords(fields, lines, recordOf));
}

} // namespace zumiro
