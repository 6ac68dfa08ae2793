/*
 * Checks the running account of what each levy was charged and paid. A test fills the fixture's
 * rows, which start empty, and calls lines(), which builds the statement anew and turns one
 * section into text. Each string pins label, order and arithmetic at once, since a balance is the
 * one above it plus the debit less the credit.
 */
#include "collections/rules/statement/statement.h"
#include "core/rules/taxes.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace zumiro::test {
namespace {

using testing::ElementsAre;

const QDate january1(2027, 1, 1);
const QDate march2(2027, 3, 2);
const QDate june9(2027, 6, 9);

struct AccountStatement : testing::Test {
    Gospodar taxpayer;
    std::vector<SoldCalc> balances;
    std::vector<Datorii> debts;
    std::vector<Debit> debits;
    std::vector<Chitante> payments;
    ScVeterani waived;

    Statement statement() const
    {
        const auto narrowBalances = narrowed<StatementBalance>(balances);
        const auto narrowDebts = narrowed<StatementDebt>(debts);
        const auto narrowDebits = narrowed<StatementDebit>(debits);
        const auto narrowPayments = narrowed<StatementPayment>(payments);
        return accountStatement(taxpayer,
                                {narrowBalances, narrowDebts, narrowDebits, narrowPayments, waived});
    }

    /// Each as "document: debit credit balance penalty".
    QStringList lines(const QString& GRUPA) const
    {
        QStringList texts;
        for (const StatementSection& section : statement().sections) {
            // Titles are compared as the statement gives them, in capitals: "PAZA" finds the rows
            // entered under "Paza".
            if (section.GRUPA != GRUPA)
                continue;
            for (const auto& [DOCJUS, DEBIT, CREDIT, SOLD, MAJOR] : section.lines)
                texts << QString("%1: %2 %3 %4 %5")
                             .arg(DOCJUS, DEBIT.toString(), CREDIT.toString(), SOLD.toString(),
                                  MAJOR.toString());
        }
        return texts;
    }
};

TEST_F(AccountStatement, ATaxIsDebitedWholeThenRelievedAndPaid)
{
    // Opens at 130 - 30 = 100. The yearly debit is 120 + 80 from the debts plus the 50 waived,
    // 250; the next line takes those 50 off again.
    balances = {{.GRUPA = impozitCladiri, .DATORI = 130, .DEPOZI = 30, .MAJORI = 7}};
    debts = {{.DINDATA = january1, .GRUPA = impozitCladiri, .SUMA2 = 120},
             {.DINDATA = january1, .GRUPA = impozitCladiri, .SUMA2 = 80}};
    waived.SCCLAD = 50;
    // Entered out of date order, so 5 must come out before 9. Receipt 5 credits the 160 paid and
    // shows its bonus as a debit of -20. Payment 9 credits only the 100 of arrears; its penalties,
    // 7 + 6 = 13, go to the last column. The row marked ANULAT must leave no line.
    payments = {{.IDCHIT = 3,
                 .NR = 9,
                 .DATAI = june9,
                 .GRUPA = impozitCladiri,
                 .RESTANTA = 100,
                 .MAJOREST = 7,
                 .MAJOR = 6,
                 .TOTAL = 113,
                 .TIP = "V"},
                {.IDCHIT = 4,
                 .NR = 5,
                 .DATAI = march2,
                 .GRUPA = impozitCladiri,
                 .CURENT = 180,
                 .REDUCERE = 20,
                 .TOTAL = 160},
                {.IDCHIT = 5, .NR = 6, .DATAI = march2, .GRUPA = impozitCladiri, .PLATNUME = "ANULAT"}};
    EXPECT_THAT(lines("IMPOZIT PE CLADIRI"),
                ElementsAre("L.R. / L.P.: 100 0 100 7", "Debit 2027: 250 0 350 0", "B.S. vet.: -50 0 300 0",
                            "Chit.5/02.03.2027: -20 160 120 0", "Viram.9/09.06.2027: 0 100 20 13"));

    // Now the penalty column stays 0 and the whole 113 is credited: 120 - 113 = 7.
    taxpayer.NOTAX = "DA";
    EXPECT_EQ(lines("IMPOZIT PE CLADIRI").front(), "L.R. / L.P.: 100 0 100 0");
    EXPECT_EQ(lines("IMPOZIT PE CLADIRI").back(), "Viram.9/09.06.2027: 0 113 7 0");
}

TEST_F(AccountStatement, FeesShowTheirBorderouriAndFinesNoYearlyDebt)
{
    // RESTINI is the opening 15, and REDUC becomes a line of its own. The negative SUMA2 turns
    // into a credit of 12.
    debts = {{.DINDATA = march2, .GRUPA = "Paza", .NR = 4, .REDUC = 10, .SUMA2 = 60, .RESTINI = 15},
             {.DINDATA = march2, .GRUPA = "PSI", .NR = 8, .SUMA2 = -12}};
    // The BS line has already taken off the bonus of 10, so this payment shows no debit: 65 - 50 =
    // 15. A credit of -5 raises the balance to 5.
    payments = {
        {.NR = 7, .DATAI = june9, .GRUPA = "Paza", .CURENT = 60, .REDUCERE = 10, .TOTAL = 50, .TIP = "N"},
        {.NR = 2, .DATAI = june9, .GRUPA = "Amenzi", .DEPOZIT = -5, .TOTAL = -5, .TIP = "D"}};
    EXPECT_THAT(lines("PAZA"), ElementsAre("L.R./L.P.: 15 0 15 0", "BD 4/02.03.2027: 60 0 75 0",
                                           "BS 4/02.03.2027: -10 0 65 0", "N.C.7/09.06.2027: 0 50 15 0"));
    EXPECT_THAT(lines("PSI"), ElementsAre("L.R. / L.P.: 0 0 0 0", "BS 8/02.03.2027: 0 12 -12 0"));
    EXPECT_THAT(lines("AMENZI"), ElementsAre("L.R. / L.P.: 0 0 0 0", "Disp.plata 2/09.06.2027: 0 -5 5 0"));
}

TEST_F(AccountStatement, SectionsOpenWithZerosAndStandInTheOrderOfTheTaxes)
{
    debits = {{.GRUPA = "Paza", .NR = 1, .DINDATA = june9, .SUMAINI = 9},
              {.GRUPA = "Iluminat", .NR = 2, .DINDATA = june9, .SUMAINI = 9},
              {.GRUPA = impozitTransport, .NR = 3, .DINDATA = june9, .SUMAINI = -40}};
    // Both amounts fall to one tax, 11 + 4 = 15, charged without any debt row and then relieved to
    // 0.
    waived = {.SCCC = 11, .SCTI = 4};
    EXPECT_THAT(lines("IMPOZIT PE MIJLOACE DE TRANSPORT"),
                ElementsAre("L.R. / L.P.: 0 0 0 0", "Debit 2027: 0 0 0 0", "BS 3/09.06.2027: -40 0 -40 0"));
    EXPECT_THAT(lines("IMPOZIT PE TEREN INTRAVILAN"),
                ElementsAre("L.R. / L.P.: 0 0 0 0", "Debit 2027: 15 0 15 0", "B.S. vet.: -15 0 0 0"));

    // AMENZI stands here though no row names it, and Iluminat precedes Paza though entered after
    // it.
    QStringList sections;
    for (const StatementSection& section : statement().sections)
        sections << section.GRUPA + ' ' + QString::number(section.blankLines);
    EXPECT_THAT(sections, ElementsAre("IMPOZIT PE TEREN INTRAVILAN 3", "IMPOZIT PE MIJLOACE DE TRANSPORT 3",
                                      "AMENZI 3", "ILUMINAT 1", "PAZA 0"));
}

} // namespace
} // namespace zumiro::test
