/*
 * Checks which taxpayers the roll register takes in, in what order, and what its export writes to
 * the sheet. The selection tests reduce each loaded register to short marks of locality and roll.
 * The export test compares a whole sheet for one locality, row by row, with a text kept here.
 */
#include "enforcement/documents/roll_register.h"
#include "tests/enforcement/small_town.h"
#include "tests/support/printers.h"
#include "tests/support/taxpayers.h"
#include "tests/support/workbooks.h"

#include <gmock/gmock.h>

namespace zumiro {
namespace {

using namespace test;
using testing::ElementsAreArray;
using testing::IsEmpty;

struct RollRegister : testing::Test, SmallTown {
    QStringList rolls(const TaxpayerFilter& filter)
    {
        QStringList listed;
        // The mark is the first letter of the locality and the roll, so roll 12A of DEALU becomes
        // D12A. The loop reads a member of a temporary register, which the language keeps alive
        // until the loop ends.
        for (const Gospodar& taxpayer : loadRollRegister(db, filter).taxpayers)
            listed << taxpayer.SATUL.left(1) + taxpayer.ROL;
        return listed;
    }

    Progress quiet;
};

TEST_F(RollRegister, GoesByLocalityAndRollAndLetsRollsThatAreNoNumbersPass)
{
    addFile(*this, household("X7", "LITERE"));
    addFile(*this, household("", "FARA ROL"));
    // Within a locality, rolls that are not numbers come first and the others go by value, 9
    // before 10. The household with an empty roll is left out. V10 appears twice because two
    // taxpayers share that roll.
    EXPECT_EQ(rolls({}), QStringList({"D12A", "D2", "D3", "VX7", "V9", "V10", "V10"}));
    EXPECT_EQ(rolls({.SATUL = "DEALU"}), QStringList({"D12A", "D2", "D3"}));
    EXPECT_EQ(rolls({.type = PersonType::Legal}), QStringList({"V10"}));
    // A range counts only with an upper bound of 1 or more.
    EXPECT_EQ(rolls({.rolls = {3, 9}}), QStringList({"D12A", "D3", "VX7", "V9"}));
    EXPECT_EQ(rolls({.rolls = {3, 0}}), rolls({}));
}

// The whole sheet, so that a faster export is known to write the same.
TEST_F(RollRegister, WritesTheStatementsOneBelowTheOtherWithTwoEmptyRowsBetween)
{
    const QString path = exportRollRegister(session.folders, loadRollRegister(db, {.SATUL = "DEALU"}), quiet);
    EXPECT_THAT(opened, testing::ElementsAre(path));
    EXPECT_THAT(leftoverCells(path), IsEmpty());
    // The balance runs down the rows of a tax: 200, then 200 - 100 = 100, then 100 - 10 = 90. The
    // lines that count the property end in a blank that is part of the cell, so an editor that
    // strips line ends would break the test.
    const QStringList expected = QString(R"(Localitatea :  DEALU|||||||||Nr.ROL
|||||||||ROL: 12A
|Contribuabil:||MARIN VASILE        CNP/CUI: 1400303221166
|Adresa:

Cladiri = 1 ; 
TIP|||Documentul pe baza caruia
IMPOZIT|||se face debitarea sau incasarea|||DEBIT|CREDIT|SOLD|MAJ.
IMPOZIT PE CLADIRI|||L.R. / L.P.
|||Debit 2027|||200||200
|||B.S. vet.|||-100||100
|||Chit.41/10.02.2027|||-10|90



IMPOZIT PE TEREN INTRAVILAN|||L.R. / L.P.



IMPOZIT PE TEREN EXTRAVILAN|||L.R. / L.P.
|||Debit 2027
|||BD 8/10.04.2027|||100||100



IMPOZIT PE MIJLOACE DE TRANSPORT|||L.R. / L.P.



AMENZI|||L.R. / L.P.


Localitatea :  DEALU|||||||||Nr.ROL
|||||||||ROL: 2
|Contribuabil:||ZAMFIR DAN        CNP/CUI: 1650404221177
|Adresa:||str.Garii nr. 1

Teren arabil = 1 ; Remorca de capacitate < 1t = 1 ; 
TIP|||Documentul pe baza caruia
IMPOZIT|||se face debitarea sau incasarea|||DEBIT|CREDIT|SOLD|MAJ.
IMPOZIT PE CLADIRI|||L.R. / L.P.



IMPOZIT PE TEREN INTRAVILAN|||L.R. / L.P.



IMPOZIT PE TEREN EXTRAVILAN|||L.R. / L.P.
|||Debit 2027|||80||80
|||BS 9/20.05.2027|||-30||50



IMPOZIT PE MIJLOACE DE TRANSPORT|||L.R. / L.P.
|||Debit 2027|||60||60



AMENZI|||L.R. / L.P.


Localitatea :  DEALU|||||||||Nr.ROL
|||||||||ROL: 3
|Contribuabil:||NOU ELENA        CNP/CUI: 2900505221188
|Adresa:||str.Garii nr. 2

TIP|||Documentul pe baza caruia
IMPOZIT|||se face debitarea sau incasarea|||DEBIT|CREDIT|SOLD|MAJ.
IMPOZIT PE CLADIRI|||L.R. / L.P.



IMPOZIT PE TEREN INTRAVILAN|||L.R. / L.P.



IMPOZIT PE TEREN EXTRAVILAN|||L.R. / L.P.



IMPOZIT PE MIJLOACE DE TRANSPORT|||L.R. / L.P.



AMENZI|||L.R. / L.P.)")
                                     .split('\n');
    // The number of rows must match too, so an extra row at the end also fails.
    EXPECT_THAT(sheetRows(path), ElementsAreArray(expected));
}

} // namespace
} // namespace zumiro
