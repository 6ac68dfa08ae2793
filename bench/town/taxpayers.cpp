/*
 * Fills the town with villages and taxpayers, about 92 in 100 of them persons and the rest
 * companies. One dice runs through both loops, so the order of the draws decides who lives in the
 * town, and a new draw changes everyone after it. All rows go in with one transaction.
 */
#include "bench/town/town.h"
#include "core/store/settings_file.h"

namespace zumiro::sample {
namespace {

const char* const villages[] = {"VALEA MARE", "POIANA", "LUNCA", "DEALU NOU", "IZVOARE", "BRADET"};
const char* const surnames[] = {"POPESCU",  "IONESCU", "POPA",    "RADU",   "DUMITRU", "STAN",   "STOICA",
                                "GHEORGHE", "MATEI",   "CIOBANU", "RUSU",   "MIHAI",   "SERBAN", "MARIN",
                                "TUDOR",    "DOBRE",   "BARBU",   "NISTOR", "FLOREA",  "ENE"};
const char* const givenNames[] = {"ION",     "MARIA",   "VASILE",     "ELENA",   "GHEORGHE", "IOANA",
                                  "NICOLAE", "ANA",     "CONSTANTIN", "MIHAELA", "ANDREI",   "CRISTINA",
                                  "DUMITRU", "FLORICA", "STEFAN",     "VIORICA"};
const char* const trades[] = {"AGRO", "TRANS", "CONSTRUCT", "COM", "LEMN"};
const char* const streets[] = {"MORII", "PRINCIPALA", "BISERICII", "SCOLII", "LIVEZILOR", "GARII", "PADURII"};

QString personalCode(Dice& dice)
{
    QString code = QString::number(dice.between(1, 2));
    // The last possible birth date falls in 1997, so all births are in the 1900s, as a leading 1
    // or 2 requires.
    code += QDate(1940, 1, 1).addDays(dice.between(0, 21'000)).toString("yyMMdd");
    code += QString::number(dice.between(10'001, 40'999));
    int sum = 0;
    // Twelve digits are weighted and summed for the check digit. A sum of 119 leaves 9 after
    // division by 11; a sum of 120 leaves 10, which would take two digits and is written as 1.
    for (int i = 0; i < 12; ++i)
        sum += code[i].digitValue() * ("279146358279"[i] - '0');
    return code + QString::number(sum % 11 == 10 ? 1 : sum % 11);
}

Gospodar someTaxpayer(Dice& dice, Id IDGOS)
{
    Gospodar taxpayer = {.IDGOS = IDGOS, .SATUL = dice.pick(villages), .ROL = QString::number(IDGOS)};
    taxpayer.NUMEP = dice.pick(surnames);
    if (dice.percent(92)) {
        taxpayer.TIP = "FIZICA";
        taxpayer.NUMEP += QString(" %1. ").arg(QChar(dice.between('A', 'V')));
        taxpayer.NUMEP += dice.pick(givenNames);
        taxpayer.CNP = personalCode(dice);
        taxpayer.NRPERS = dice.between(1, 6);
    } else {
        taxpayer.TIP = "JURIDICA";
        taxpayer.NUMEP = QString("SC %1 %2 SRL").arg(taxpayer.NUMEP, dice.pick(trades));
        taxpayer.CNP = QString::number(dice.between(1'000'000, 49'999'999));
    }
    taxpayer.STRADA = dice.pick(streets);
    taxpayer.ADRESA = QString("nr. %1").arg(dice.between(1, 400));
    taxpayer.INDOP = dice.percent(50) ? "A" : "B";
    taxpayer.NOTAX = "NU";
    if (dice.percent(2))
        taxpayer.SCCLAD = taxpayer.SCCC = dice.percent(50) ? 100 : 50;
    return taxpayer;
}

} // namespace

void addTaxpayers(Session& session, int count)
{
    Dice dice(1);
    WriteTransaction tx(session.db);
    for (const char* village : villages)
        tx.insert(DefZone{UrmatorulID(tx, "DEFZONE"), village, QChar(dice.between('A', 'D')), "IV"});

    // Reserves count ids in one call; the loop uses first up to first + count - 1.
    const Id first = UrmatorulID(tx, "IDGOS", count);
    for (Id IDGOS = first; IDGOS < first + count; ++IDGOS)
        tx.insert(someTaxpayer(dice, IDGOS));
    tx.commit();
}

} // namespace zumiro::sample
