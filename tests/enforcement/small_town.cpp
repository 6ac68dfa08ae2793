/*
 * Fills a test database with six taxpayers whose taxes, payments, land, buildings and vehicles fit
 * together, so that tests can foresee the sums. files() describes each taxpayer as a File without
 * keys, and the SmallTown constructor sets the day and the prices, then passes each File to
 * insertFile(). That function adds the rows a taxpayer needs even when empty, and insertRows()
 * gives the rows their owner and their keys. Everything goes through one transaction, committed at
 * the end.
 */
#include "tests/enforcement/small_town.h"

#include "core/rules/taxes.h"
#include "platform/base/dates.h"
#include "tests/support/taxpayers.h"

namespace zumiro::test {

namespace {

const QString lorry = "Auto 2 axe, suspensie pneumatica, masa peste 12t, dar sub 13t";
const QString trailer = "Remorca de capacitate < 1t";

/// The rows of a file, without their keys and without what they repeat of the taxpayer.
struct File {
    Gospodar taxpayer;
    std::vector<SoldCalc> balances;
    std::vector<Datorii> debts;
    std::vector<Debit> debits;
    std::vector<Chitante> receipts;
    std::vector<Pag2> buildings;
    std::vector<AutoDet> vehicles;
    Fixed arableHectares;
    Lei waivedOnBuildings;
};

// A yearly tax or fee, dated on the first day of the year. The amount goes into both SUMA and
// SUMA2 and the arrears into both REST and RESTINI: 30 with arrears of 20 gives 30, 30 and 20, 20.
// DENUM keeps 50 characters, so the lorry's 61-character name is cut here but stays whole in its
// vehicle row.
Datorii assessed(const QString& GRUPA, const QString& DENUM, Lei amount, Lei arrears = 0)
{
    return {.DINDATA = PrimaZiAn(),
            .GRUPA = GRUPA,
            .DENUM = DENUM.left(50),
            .SUMA = amount,
            .REST = arrears,
            .CANT = 1,
            .TIP = "A",
            .SUMA2 = amount,
            .RESTINI = arrears};
}

AutoDet vehicle(const QString& type, const QString& make, const QString& plate)
{
    // Vehicle dates are stored as day numbers, not as dates, and both fields get the same day.
    const int since = int(dayNumber({2020, 5, 4}));
    return {.TipAuto = type,
            .Marca = make,
            .NrInmat = plate,
            .Inmatric = 1,
            .AnulF = 2015,
            .DataIn = since,
            .DataDob = since};
}

// A negative amount marks land given away: the sale is −30, the purchase 100. The number appears
// twice, in NR and within DOCJUS.
Debit landDebit(const QString& CATEG, const QString& DENUM, const QString& hectares, std::int64_t NR,
                QDate day, Lei amount)
{
    return {.GRUPA = impozitExtravilan,
            .DOCJUS = "Contract " + QString::number(NR),
            .NR = NR,
            .CATEG = CATEG,
            .DENUM = DENUM,
            .DINDATA = day,
            .PENDATA = {2027, 4, 30},
            .VAL = {hectares},
            .SUMAINI = amount,
            .SUMAC = amount};
}

// The order has to follow the keys 1 to 6: insertFile() draws the next IDGOS for the land and the
// other pages, while the taxpayer and the remaining rows use the key written here. A file moved or
// inserted in the middle would split a taxpayer's rows between two owners.
std::vector<File> files()
{
    // The sums of one file depend on each other. AGRO SRL owed 1000 and paid 500 of it, so REST is
    // 500, and its receipt adds 200 + 26 + 500 = 726. MARIN VASILE paid 90 and got a reduction of
    // 10, which settles his 100. Two taxpayers share roll 10 and one has "12A", to try rolls that
    // repeat or are no numbers.
    return {
        {.taxpayer = {1, "VALEA MARE", "10", "POP ION", "1800101221144", "Morii", "nr. 5", {}, 3, "FIZICA"},
         .balances = {{.GRUPA = impozitCladiri,
                       .SUMA = 200,
                       .REST = 200,
                       .REDUC = 20,
                       .DATOR = 100,
                       .MAJOR = 10,
                       .DATORI = 100,
                       .MAJORI = 10}},
         .debts = {assessed(impozitCladiri, "Cladiri", 200),
                   assessed("Paza", "Paza", 30, 20),
                   {.DINDATA = {2026, 12, 31},
                    .GRUPA = "PSI",
                    .DENUM = "PSI",
                    .REST = 5,
                    .TIP = "A",
                    .RESTINI = 5}},
         .buildings = {house(80)}},
        {.taxpayer = {2, "VALEA MARE", "9", "ALBU ANA", "2750202221155", "Morii", "nr. 5", {}, 1, "FIZICA"},
         .balances =
             {{.GRUPA = impozitCladiri, .SUMA = 200, .REST = 200, .REDUC = 20, .DEPOZ = 150, .DEPOZI = 150},
              {.GRUPA = impozitExtravilan, .SUMA = 40, .REST = 40, .REDUC = 4, .DEPOZ = 100, .DEPOZI = 100}},
         .debts = {assessed(impozitCladiri, "Cladiri", 200),
                   assessed(impozitExtravilan, "Teren arabil", 40),
                   {.DINDATA = {2027, 3, 10},
                    .GRUPA = "Amenzi",
                    .DENUM = "Amenzi",
                    .DOCJUS = "PV 12, in 48h",
                    .NR = 7,
                    .SUMA = 300,
                    .REDUC = 150,
                    .TIP = "M",
                    .SUMA2 = 300}},
         .buildings = {house(80)},
         .arableHectares = 1},
        {.taxpayer = {3, "VALEA MARE", "10", "AGRO SRL", "RO123456", "Fabricii", "nr. 1", {}, 0, "JURIDICA"},
         .balances = {{.GRUPA = impozitTransport,
                       .SUMA = 1000,
                       .REST = 500,
                       .REDUC = 100,
                       .DATORI = 200,
                       .MAJORI = 20}},
         .debts = {assessed(impozitTransport, lorry, 1000), assessed("Paza", "Paza", 60)},
         .receipts = {{.IDCHIT = 2,
                       .NR = 15,
                       .DATAI = {2027, 3, 20},
                       .GRUPA = impozitTransport,
                       .CODCLAS = "0704.J",
                       .RESTANTA = 200,
                       .MAJOREST = 26,
                       .CURENT = 500,
                       .TOTAL = 726,
                       .TIP = "V"}},
         .vehicles = {vehicle(lorry, "MAN", "CJ01AGR")}},
        {.taxpayer = {4, "DEALU", "12A", "MARIN VASILE", "1400303221166", {}, {}, {}, 2, "FIZICA", 50},
         .balances = {{.GRUPA = impozitCladiri, .SUMA = 100, .REDUC = 10}},
         .debts = {assessed(impozitCladiri, "Cladiri", 100)},
         .debits = {landDebit("Cumparare", "Teren arabil", "2", 8, {2027, 4, 10}, 100)},
         .receipts = {{.IDCHIT = 1,
                       .SERIA = "AB",
                       .NR = 41,
                       .DATAI = {2027, 2, 10},
                       .GRUPA = impozitCladiri,
                       .CODCLAS = "0701.F",
                       .CURENT = 100,
                       .REDUCERE = 10,
                       .TOTAL = 90,
                       .TIP = "C"}},
         .buildings = {house(80)},
         .waivedOnBuildings = 100},
        {.taxpayer = {.IDGOS = 5,
                      .SATUL = "DEALU",
                      .ROL = "2",
                      .NUMEP = "ZAMFIR DAN",
                      .CNP = "1650404221177",
                      .STRADA = "Garii",
                      .ADRESA = "nr. 1",
                      .NRPERS = 4,
                      .TIP = "FIZICA",
                      .NOTAX = "DA",
                      .INDOP = "B"},
         .balances = {{.GRUPA = impozitExtravilan, .SUMA = 80, .REST = 80, .REDUC = 8},
                      {.GRUPA = impozitTransport, .SUMA = 60, .REST = 60, .REDUC = 6}},
         .debts = {assessed(impozitExtravilan, "Teren arabil", 80), assessed(impozitTransport, trailer, 60)},
         .debits = {landDebit("Vanzare", "Livada pe rod", "0.5", 9, {2027, 5, 20}, -30)},
         .vehicles = {vehicle(trailer, "REPO", "CJ02ZAM")},
         .arableHectares = 2},
        {.taxpayer = {6, "DEALU", "3", "NOU ELENA", "2900505221188", "Garii", "nr. 2", {}, 1, "FIZICA"}},
    };
}

// `key` names the key field of the row type and `counter` the sequence its values come from. The
// rows are taken by value, since they are completed before being stored.
template <class Row>
void insertRows(WriteTransaction& tx, std::vector<Row> rows, const Gospodar& taxpayer, Id Row::*key,
                const QString& counter)
{
    for (Row& row : rows) {
        row.IDGOS = taxpayer.IDGOS;
        // A number is drawn even when the row brings its own key, so the counter keeps pace. The
        // two receipts have the keys 2 and 1, in that order, and still use up two numbers.
        if (const Id next = UrmatorulID(tx, counter); row.*key == 0)
            row.*key = next;
        // Decided at compile time: row types without a ROL field skip this block, which would not
        // compile for them.
        if constexpr (requires { row.ROL; }) {
            row.SATUL = taxpayer.SATUL;
            row.ROL = taxpayer.ROL;
        }
        tx.insert(row);
    }
}

void insertFile(WriteTransaction& tx, File file)
{
    const Gospodar& taxpayer = file.taxpayer;
    const Id IDGOS = UrmatorulID(tx, "IDGOS");
    // Each taxpayer gets a balance for each of the first four taxes, with zeros where the
    // description has none. NOU ELENA gets four of them, AGRO SRL three beside its own.
    for (const QString& GRUPA : std::span(GrupeImpozite).first(4)) {
        if (std::ranges::count(file.balances, GRUPA, &SoldCalc::GRUPA) == 0)
            file.balances.push_back({.GRUPA = GRUPA});
    }
    // Receipts carry their own copy of the payer's data. TIPF is the first letter of the type, "F"
    // for "FIZICA" and "J" for "JURIDICA".
    for (Chitante& line : file.receipts) {
        line.NUMEP = line.PLATNUME = taxpayer.NUMEP;
        line.CNP = taxpayer.CNP;
        line.STRADA = taxpayer.STRADA;
        line.ADRESA = taxpayer.ADRESA;
        line.TIPF = taxpayer.TIP.left(1);
        line.INCANUME = "ADMIN";
    }
    Pag1 land{IDGOS};
    // First category, first zone: the land that EC1ZA prices.
    land.L[0][0] = file.arableHectares;

    // These pages are stored for every taxpayer, even without land, so the land page of NOU ELENA
    // exists with an area of 0.
    tx.insert(taxpayer);
    tx.insert(land);
    tx.insert(Pag4{IDGOS});
    tx.insert(Pag7{IDGOS});
    tx.insert(Pag8{IDGOS});
    insertRows(tx, file.balances, taxpayer, &SoldCalc::IDRES, "IDRES");
    insertRows(tx, file.debts, taxpayer, &Datorii::IDDAT, "IDDAT");
    insertRows(tx, file.debits, taxpayer, &Debit::IDDEB, "IDDEB");
    insertRows(tx, file.receipts, taxpayer, &Chitante::IDCHIT, "IDCHIT");
    insertRows(tx, file.buildings, taxpayer, &Pag2::IDCLAD, "IDCLAD");
    insertRows(tx, file.vehicles, taxpayer, &AutoDet::IDDETA, "IDDETA");
    // Only a taxpayer with something waived gets this row, which here is MARIN VASILE alone.
    if (file.waivedOnBuildings != 0)
        tx.insert(ScVeterani{UrmatorulID(tx, "IDSCUT"), IDGOS, file.waivedOnBuildings});
}

} // namespace

SmallTown::SmallTown()
{
    // The day comes first, because files() dates the yearly taxes by PrimaZiAn().
    setToday(today);
    settings.set("PrimariaLab", "COMUNA VALEA MARE");
    settings.set("LocalitateaLab", "VALEA MARE");
    settings.set("PrimarLab", "RADU MIHAI");
    // These prices match the amounts written in files(): 40 lei a hectare give the 40 and 80 of
    // the two landowners, 1000 is the lorry's tax and 60 the trailer's. A change on one side needs
    // the same change on the other.
    settings.set("EC1ZA", "40");
    settings.set("G1A", "1000");
    settings.set("AUTO14", "60");

    WriteTransaction tx(db);
    tx.createTable<CODCL>();
    // The four taxes get codes numbered from 1, ending in F or J: the first is "0701.F" and the
    // fourth "0704.J", the very codes on the two receipts.
    for (int n = 1; n <= 4; ++n)
        tx.insert(CODCL{n, GrupeImpozite[n - 1], QString("070%1.F").arg(n), QString("070%1.J").arg(n), "I"});
    tx.insert(CODCL{5, "Paza", "1802", "1802", "T"});
    tx.insert(CODCL{6, "Amenzi", "3501", "3501", "T"});
    for (const File& file : files())
        insertFile(tx, file);
    tx.commit();
}

} // namespace zumiro::test
