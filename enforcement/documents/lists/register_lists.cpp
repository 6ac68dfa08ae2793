/*
 * Writes the lists taken from the register and from the debts, one row for each person, vehicle,
 * fine or land movement. Each function follows the same path: loadListSources reads just the
 * columns named for it, a rule picks and orders the lines, a lambda turns each line into a Record,
 * and showXlsList fills the template. Columns are matched by position, so the field names and the
 * values of the Record must be kept in the same order and number. Most lines hold pointers to rows
 * of the loaded town, which must therefore live until the workbook is written.
 */
#include "enforcement/rules/lists/register_lists.h"

#include "core/documents/xls_fillers.h"
#include "core/rules/taxes.h"
#include "enforcement/documents/lists/headings.h"
#include "enforcement/documents/lists/lists.h"
#include "enforcement/store/lists/list_sources.h"
#include "platform/base/error.h"
#include "register/rules/vehicle_entry.h"
#include "register/rules/vehicle_tax.h"

namespace zumiro {

namespace {

using Record = XlsRecords::Record;

// STRADA "Morii" and ADRESA "12" give "str.Morii 12". The "str." stays even without a street;
// trimming only removes the space left by an empty ADRESA.
QString streetAddress(const Gospodar& taxpayer)
{
    return QString("str." + taxpayer.STRADA + ' ' + taxpayer.ADRESA).trimmed();
}

// Goes at the end of a title, so it brings its own comma and is empty when the list is not limited
// to one type.
QString personTypeSuffix(PersonType type)
{
    return type == PersonType::Any ? QString() : ", persoana " + personTypeText(type).toLower();
}

QString InmatricS(const AutoDet& vehicle)
{
    static const QStringList texts = {"neinmatriculat", "inmatriculat", "inregistrat"};
    // The code is the index: 0, 1 or 2. For any other, value() gives an empty text instead of
    // failing.
    return texts.value(vehicle.Inmatric);
}

} // namespace

QString ListaPersoane(Session& session, PersonType type)
{
    // TIP has no column in the list; it is read so that the persons can be chosen by type.
    const auto town = loadListSources(session.db, {.taxpayers = "SATUL ROL NUMEP CNP ADRESA TIP OBS"});
    const auto persons = personsByName(town, {.type = type});
    const QString title = type == PersonType::Natural ? "Lista persoane fizice" : "Lista persoane juridice";
    return showXlsList(
        session.folders, "ListaPers.xls", {{"#LISTA", title}},
        XlsRecords({"ROL", "NUMEP", "CNP", "SATUL", "ADRESA", "OBS"}, persons, [](const Gospodar* p) {
            return Record{p->ROL, p->NUMEP, p->CNP, p->SATUL, p->ADRESA, p->OBS};
        }));
}

QString ListaNumarPersoane(Session& session, const QString& locality)
{
    // SATUL and TIP are not printed here, but the choice by locality and by type needs them.
    const auto town =
        loadListSources(session.db, {.taxpayers = "SATUL ROL NUMEP CNP STRADA ADRESA TIP NRPERS"});
    const auto persons = personsByName(town, {locality, PersonType::Natural});
    return showXlsList(
        session.folders, "NrPers.xls", {{"[LOCALIT]", locality.isEmpty() ? anyPersonEntry : locality}},
        XlsRecords({"ROL", "NUMEP", "CNP", "ADRESA", "NRPERS"}, persons, [](const Gospodar* p) {
            return Record{p->ROL, p->NUMEP, p->CNP, streetAddress(*p), Fixed(p->NRPERS)};
        }));
}

QString ListareScutiri(Session& session)
{
    // The same five columns are read from both tables, so one text serves for the two.
    const QString amounts = "SCCLAD SCCC SCTI SCTE SCAUTO";
    const auto town =
        loadListSources(session.db, {.taxpayers = "SATUL ROL NUMEP TIP " + amounts, .exemptions = amounts});
    const auto lines = exemptionLines(town);
    // Each pair sets the taxpayer's own value, P, beside that of the exemption, V. P1 and V1 are
    // the two SCCLAD, P5 and V5 the two SCAUTO.
    const QStringList fields = {"SATUL", "ROL", "TIP", "NUMEP", "P1", "V1", "P2",
                                "V2",    "P3",  "V3",  "P4",    "V4", "P5", "V5"};
    return showXlsList(session.folders, "Scutiri.xls", {}, XlsRecords(fields, lines, [](const auto& line) {
                           const auto& [p, v] = line;
                           return Record{p->SATUL,  p->ROL,  p->TIP,    p->NUMEP, p->SCCLAD,
                                         v->SCCLAD, p->SCCC, v->SCCC,   p->SCTI,  v->SCTI,
                                         p->SCTE,   v->SCTE, p->SCAUTO, v->SCAUTO};
                       }));
}

QString ListareAuto(Session& session)
{
    const auto town = loadListSources(
        session.db,
        {.taxpayers = "SATUL ROL NUMEP CNP STRADA ADRESA TIP",
         .vehicles = "NrDos TipAuto Marca Combus Euro Serie SerieM NrInmat AnulF Capacit DataIn DataOut"});
    const auto lines = allVehicles(town);
    const QStringList fields = {"NRDOS",  "ROL",     "TIP",   "NUMEP",   "CNP",    "SATUL",
                                "ADRESA", "TipAuto", "MARCA", "COMBUS",  "Euro",   "SERIE",
                                "SERIEM", "NrInmat", "ANULF", "CAPACIT", "DATAIN", "DATAOUT"};
    const auto recordOf = [](const OwnedRow<AutoDet>& line) {
        const auto& [p, v] = line;
        // An invalid date means that there is no deregistration to show, and the column gets a
        // dash.
        const QDate removed = deregisteredOn(*v);
        const Value DATAOUT = removed.isValid() ? Value(removed) : QStringLiteral("-");
        return Record{v->NrDos,
                      p->ROL,
                      p->TIP,
                      p->NUMEP,
                      p->CNP,
                      p->SATUL,
                      streetAddress(*p),
                      v->TipAuto,
                      v->Marca,
                      v->Combus,
                      Fixed(v->Euro),
                      v->Serie,
                      v->SerieM,
                      v->NrInmat,
                      Fixed(v->AnulF),
                      Fixed(v->Capacit),
                      vehicleDate(v->DataIn),
                      DATAOUT};
    };
    return showXlsList(session.folders, "ListaAuto.xls", {}, XlsRecords(fields, lines, recordOf));
}

QString MatricolaAuto(Session& session, const TaxpayerFilter& filter)
{
    // Scutit, DataIn and DataOut have no column in the roll. They are read for the rules that
    // choose the vehicles and work out the tax, so a column missing from the template is no reason
    // to drop them.
    const auto town = loadListSources(
        session.db, {.taxpayers = "SATUL ROL NUMEP CNP TIP",
                     .vehicles = "TipAuto Marca Combus Euro HIBpeste50 NrInmat Inmatric "
                                 "Valoare AnulF Capacit Serie SerieM Tonaj DataIn DataOut Scutit"});
    const auto lines = vehiclesOfRoll(town, filter);
    // Stops before the template is opened, so an empty choice makes no workbook. ListareAuto has
    // no such check.
    if (lines.empty())
        throw Error(noRollInRange);

    const QStringList fields = {"ROL",     "NUMEP",      "CNP",     "TipAuto",   "Marca",  "Combus",
                                "EURO",    "HibPeste50", "NrInmat", "InmatricS", "AnulF",  "Valoare",
                                "Capacit", "Serie",      "SerieM",  "Tonaj",     "Impozit"};
    const auto recordOf = [&](const OwnedRow<AutoDet>& line) {
        const auto& [p, v] = line;
        // The tax is worked out here from the vehicle and the current settings, not read from the
        // debts, and is truncated before it is shown.
        const Lei Impozit = CalcImpozitAuto(*v, session.settings).ImpozitDatorat.truncated();
        return Record{p->ROL,
                      p->NUMEP,
                      p->CNP,
                      v->TipAuto,
                      v->Marca,
                      v->Combus,
                      Fixed(v->Euro),
                      v->HIBpeste50,
                      v->NrInmat,
                      InmatricS(*v),
                      Fixed(v->AnulF),
                      v->Valoare,
                      Fixed(v->Capacit),
                      v->Serie,
                      v->SerieM,
                      Fixed(v->Tonaj),
                      Impozit};
    };
    return showXlsList(session.folders, "RMAuto.xls", {{"#LOC", localityOf(session, filter)}},
                       XlsRecords(fields, lines, recordOf));
}

QString AutoPeste12t(Session& session)
{
    // Debts of other levies are dropped while loading, so heavyVehicleLines meets only those of
    // the transport tax.
    const auto town = loadListSources(
        session.db, {.taxpayers = "ROL NUMEP TIP",
                     .debts = "GRUPA DENUM CANT SUMA2",
                     .keepsLevy = [](const QString& GRUPA) { return GRUPA == impozitTransport; }});
    const auto lines = heavyVehicleLines(town);
    return showXlsList(
        session.folders, "Peste12.xls", {{"#UAT", townHallOf(session)}},
        XlsRecords({"ROL", "NUMEP", "TIP", "NRX", "IMP"}, lines, [](const HeavyVehiclesLine& line) {
            return Record{line.owner->ROL, line.owner->NUMEP, line.owner->TIP, line.NRX, line.IMP};
        }));
}

QString TerenIntrariIesiri(Session& session, Period period, Progress& progress)
{
    // Two steps: loading the tables and working out the movements. Each step() below closes one of
    // them.
    progress.start("Calculez ...", 2);
    const auto town = loadListSources(
        session.db, {.taxpayers = "SATUL ROL", .debits = "GRUPA DOCJUS NR CATEG DENUM DINDATA VAL1"});
    progress.step();
    const auto movements = landMovements(town, period);
    progress.step();

    const QStringList fields = {"LOCALIT", "ROL", "DOCJUS", "NR", "DINDATA", "I1", "E1", "I2",
                                "E2",      "I3",  "E3",     "I4", "E4",      "I5", "E5"};
    // The first five values are fixed and the hectares follow as they are, so they must hold ten
    // numbers in the order I1, E1, I2, E2 up to E5. The fifth of them, for example, lands under
    // I3.
    const auto recordOf = [](const LandMovement& m) {
        Record record{m.SATUL, m.ROL, m.debit->DOCJUS, Fixed(m.debit->NR), m.debit->DINDATA};
        record.insert(record.end(), m.hectares.begin(), m.hectares.end());
        return record;
    };
    return showXlsList(
        session.folders, "TE.xls",
        {{"#UAT", "U.A.T. " + townHallOf(session)}, {"#PERIOADA", "perioada " + period.text()}},
        XlsRecords(fields, movements, recordOf));
}

QString MatricolaPSIPaza(Session& session, const RollSelection& selection, Progress& progress)
{
    progress.start(" Calculez ...", 2);
    // The filter lets through all fees and fines; psiPazaLines then takes from them what the two
    // pairs of columns need. TIP is read for the selection by type.
    const auto town = loadListSources(session.db, {.taxpayers = "SATUL ROL TIP",
                                                   .debts = "SATUL ROL GRUPA DINDATA SUMA2 RESTINI",
                                                   .keepsLevy = isFeeOrFine});
    progress.step();
    const auto lines = psiPazaLines(town, selection);
    progress.step();
    return showXlsList(session.folders, "PazaPSI.xls",
                       {{"#TITLU", "MATRICOLA PSI / Paza" + personTypeSuffix(selection.type)}},
                       XlsRecords({"SATUL", "ROL", "PAZACURENT", "PAZAREST", "PSICURENT", "PSIREST"}, lines,
                                  [](const PsiPazaLine& l) {
                                      return Record{l.SATUL,    l.ROL,       l.PAZACURENT,
                                                    l.PAZAREST, l.PSICURENT, l.PSIREST};
                                  }));
}

QString ListaAmenzi(Session& session, const LevySelection& selection)
{
    // The second test in keepsLevy means that a Grupa which is neither fee nor fine loads no debts
    // at all, even if it is the chosen one.
    const auto town = loadListSources(
        session.db,
        {.taxpayers = "SATUL NUMEP CNP STRADA ADRESA TIP",
         .debts = "ROL GRUPA DINDATA DOCJUS NR SUMA REST SUMA2 RESTINI",
         // Only the chosen levy: its rows are a fraction of all the fees and fines.
         .keepsLevy = [&](const QString& GRUPA) { return GRUPA == selection.Grupa && isFeeOrFine(GRUPA); }});
    const auto lines = fineLines(town, selection);
    const QStringList fields = {"NUMEP", "CNP",     "SATUL", "ADRESA", "ROL", "DOCJUS",
                                "NR",    "DINDATA", "VAL1",  "SOLD1",  "A48"};
    const auto recordOf = [](const OwnedRow<Datorii>& line) {
        const auto& [p, fine] = line;
        // ROL is taken from the fine, since it is not among the columns read for the taxpayer.
        // VAL1 adds the two initial amounts and SOLD1 the two that remain: with SUMA2 100, RESTINI
        // 50, SUMA 40 and REST 50 they are 150 and 90.
        return Record{p->NUMEP,
                      p->CNP,
                      p->SATUL,
                      streetAddress(*p),
                      fine->ROL,
                      fine->DOCJUS,
                      Fixed(fine->NR),
                      fine->DINDATA,
                      fine->SUMA2 + fine->RESTINI,
                      fine->SUMA + fine->REST,
                      QString(paidWithin48Hours(*fine) ? "X" : "")};
    };
    return showXlsList(
        session.folders, "Amenzi1.xls",
        {{"#LISTA", "Lista " + selection.Grupa + personTypeSuffix(selection.type)}, {"#DATA", onTheDay()}},
        XlsRecords(fields, lines, recordOf));
}

} // namespace zumiro
