/*
 * Checks the register of rolls, as a workbook and on paper, by choosing a type of person and a
 * range of rolls in the dialog that the menu entry opens. The fixture stores five taxpayers whose
 * rolls are out of order, one with a letter, one empty and one in another village. The tests
 * compare the content, the order and the empty selection.
 */
#include "core/rules/taxes.h"
#include "enforcement/ui/selection_dialogs.h"
#include "tests/app/program.h"
#include "tests/support/documents.h"
#include "tests/support/taxpayers.h"
#include "tests/support/workbooks.h"

namespace zumiro::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RegisterOfRolls : testing::Test, Program {
    RegisterOfRolls()
    {
        const QDate day(2027, 2, 1);
        addFile(*this, household("10", "ZECE"));
        // The only file with movements, which the workbook test follows row by row.
        addFile(
            *this, household("9", "NOUA"), SoldCalc{.GRUPA = impozitCladiri, .DATORI = 100, .MAJORI = 7},
            Datorii{.DINDATA = PrimaZiAn(),
                    .GRUPA = impozitCladiri,
                    .DENUM = "Cladiri",
                    .UM = "mp",
                    .CANT = 80,
                    .SUMA2 = 200},
            ScVeterani{.SCCLAD = 50}, Debit{.GRUPA = impozitCladiri, .NR = 4, .DINDATA = day, .SUMAINI = 30},
            Chitante{
                .NR = 5, .DATAI = day, .GRUPA = impozitCladiri, .CURENT = 180, .REDUCERE = 20, .TOTAL = 160});
        addFile(*this, household("7A", "LITERA"));
        addFile(*this, household("", "FARA ROL"));
        addFile(*this, {.SATUL = "DEALU", .ROL = "50", .NUMEP = "AGRO SRL", .TIP = "JURIDICA"});
    }

    void list(const QString& entry, const QString& type, const QString& first, const QString& last)
    {
        clerk.expect<TFAlegeROL>([=](TFAlegeROL& w) {
            choose(w, "TipPers", type);
            // Qualified because the parameter type and the member click hide the helpers of the
            // same names.
            test::type(w, "ROL0", first);
            test::type(w, "ROL1", last);
            test::click(w, "MemoBut");
        });
        // Comes after the script is queued, as the click is what opens the dialog.
        click(entry);
    }

    FakePrinter printer;
};

TEST_F(RegisterOfRolls, TheWorkbookHoldsTheStatementsTwoRowsApart)
{
    list("RegistruRolExcel", "FIZICA", "1", "9");
    const QStringList rows = sheetRows(opened.value(0));
    EXPECT_THAT(rows.mid(1, 1), ElementsAre("|||||||||ROL: 7A"));
    // Starts at the last row of 7A's statement, so the two empty rows before the next one show.
    // The running balance is 100, + 250 (the tax of 200 and the 50 of relief) = 350, - 50 = 300, +
    // 30 = 330, and - 20 - 160 = 150.
    EXPECT_THAT(rows.mid(7),
                ElementsAre("AMENZI|||L.R. / L.P.", "", "", "Localitatea :  VALEA MARE|||||||||Nr.ROL",
                            "|||||||||ROL: 9", "|Contribuabil:||NOUA        CNP/CUI: ", "|Adresa:", "",
                            "Cladiri = 80 mp; ", "TIP|||Documentul pe baza caruia",
                            "IMPOZIT|||se face debitarea sau incasarea|||DEBIT|CREDIT|SOLD|MAJ.",
                            "IMPOZIT PE CLADIRI|||L.R. / L.P.|||100||100|7", "|||Debit 2027|||250||350",
                            "|||B.S. vet.|||-50||300", "|||BD 4/01.02.2027|||30||330",
                            "|||Chit.5/01.02.2027|||-20|160|150", "", "", "", "AMENZI|||L.R. / L.P."));
}

TEST_F(RegisterOfRolls, PrintsByVillageAndRollOnlyAfterAYes)
{
    // The limits 0 and 0 take in all the rolls. Four are counted out of five files, as the one
    // without a roll is left out.
    clerk.answer("listare 4 ROL-uri", Raspuns::Nu);
    list("RegistruRolListare", anyPersonEntry, "0", "0");
    EXPECT_TRUE(printer.jobs.empty());

    clerk.answer("listare 4 ROL-uri", Raspuns::Da);
    list("RegistruRolListare", anyPersonEntry, "0", "0");
    QStringList rolls;
    for (const FakePrinter::Job& job : printer.jobs)
        rolls << job.report.name.section(' ', -1);
    // The village of roll 50 comes first. Within the other one rolls go by number, where a
    // comparison as text would put 10 before 7A.
    EXPECT_THAT(rolls, ElementsAre("50", "7A", "9", "10"));
}

TEST_F(RegisterOfRolls, AnEmptySelectionGivesOnlyAMessage)
{
    // The only legal person has roll 50, outside 1 to 9.
    list("RegistruRolExcel", "JURIDICA", "1", "9");
    EXPECT_THAT(clerk.said(), testing::HasSubstr("Nu exista nici un ROL"));
    EXPECT_THAT(opened, IsEmpty());
}

} // namespace
} // namespace zumiro::test
