/*
 * Checks the list of a taxpayer's vehicles, the dialog that adds or changes one, and the papers
 * printed from the list. Every test starts from one sold car with nearly complete data. The list
 * is shown with a script; where the dialog is needed, a second script is queued inside the first,
 * before the button that opens it. Results are read from the stored records, from the labels of
 * the list, or from the text of the document that was opened.
 */
#include "core/documents/templates.h"
#include "core/store/action_log.h"
#include "platform/base/dates.h"
#include "platform/os/file.h"
#include "register/rules/vehicle_entry.h"
#include "register/ui/vehicles/vehicle_dialog.h"
#include "register/ui/vehicles/vehicle_register.h"
#include "tests/support/documents.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"

namespace zumiro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives a date as the day number in which vehicle records keep it; 0 there stands for no date.
int day(int year, int month, int dayOfMonth)
{
    return static_cast<int>(dayNumber(QDate(year, month, dayOfMonth)));
}

// The dates are in an order that the dialog accepts: acquired on 1 May 2020, entered on 4 May
// 2020, removed on 3 February 2027. The tests of refusals each disturb one value of this record.
const AutoDet soldCar{.IDGOS = 1,
                      .IDDETA = 70,
                      .NrDos = "12",
                      .TipAuto = "Autoturism cu capacitate intre 1601 si 2000 cmc",
                      .Marca = "DACIA",
                      .Combus = "HIBRID",
                      .Euro = 5,
                      .HIBpeste50 = "X",
                      .NrInmat = "CJ 01 POP",
                      .Inmatric = 1,
                      .Valoare = 1000.5_fx,
                      .AnulF = 2015,
                      .Capacit = 1998,
                      .Serie = "UU1SASIU",
                      .SerieM = "K9KMOTOR",
                      .OBS = "Din import",
                      .Tonaj = 2,
                      .DataIn = day(2020, 5, 4),
                      .DataOut = day(2027, 2, 3),
                      .PVInNr = 31,
                      .PVOutNr = 32,
                      .DataDob = day(2020, 5, 1),
                      .ActD = "FACTURA",
                      .DataInstr = day(2027, 2, 1),
                      .ActV = "CONTRACT",
                      .NrActV = "88",
                      .CertRad = "R5",
                      .CertRadD = day(2027, 2, 2),
                      .NumeNou = "MARIN DAN",
                      .JudNou = "ALBA",
                      .LocNou = "AIUD",
                      .AdrNou = "STR. GARII 1",
                      .Scutit = 50};

struct VehicleRegister : testing::Test {
    test::Office office;
    Desktop desktop{office.session};
    test::Clerk clerk;

    VehicleRegister()
    {
        office.add(Gospodar{1, "VALEA", "41", "POP ION", "1800101221144", "Morii", "5"}, soldCar);
        office.settings.set("PrimariaLab", "Comuna Deal");
        // Puts the templates in the data folder, from which the papers are made; printing depends
        // on this step.
        VerificaModele(office.session.folders.CaleDate);
    }

    void show(std::function<void(TDetAutoF&)> script, bool Modificabil = true)
    {
        clerk.expect<TDetAutoF>(std::move(script));
        desktop.window<TDetAutoF>().ShowAuto(1, Modificabil);
    }

    // Opens the list, then the dialog through the given button. The inner script has to be queued
    // before the click, and both windows are closed when this returns.
    void inDialog(const QString& button, std::function<void(TDetaliiAutoF&)> script)
    {
        show([&](TDetAutoF& w) {
            clerk.expect<TDetaliiAutoF>(script);
            test::click(w, button);
        });
    }

    // Takes the document off the list of opened ones, so that the next call reads its own, and
    // checks that no marker of the template was left unfilled.
    std::string printed(const QString& button)
    {
        show([&](TDetAutoF& w) { test::click(w, button); });
        const QString text = test::rtfText(office.opened.takeLast());
        EXPECT_EQ(test::leftoverMarkers(text), QStringList());
        return text.toStdString();
    }
};

TEST_F(VehicleRegister, AChangeKeepsEveryColumnAndUntickingEmptiesTheRemoval)
{
    // Saving without a change must give back the same record, which catches a column that the
    // dialog reads but does not write.
    inDialog("EditAuto", [](TDetaliiAutoF& w) { test::click(w, "MemoBut"); });
    EXPECT_THAT(office.all<AutoDet>(), ElementsAre(soldCar));

    inDialog("EditAuto", [](TDetaliiAutoF& w) {
        // Three switches each empty what depends on them: the removal's dates, paper and new
        // owner, the hybrid mark once the fuel is DIESEL, and the plate once the car is not
        // registered.
        test::click(w, "PVOutC");
        test::choose(w, "Combus", "DIESEL");
        test::choose(w, "Inmatric", "neinmatriculat");
        test::click(w, "MemoBut");
    });
    const AutoDet held = office.all<AutoDet>().at(0);
    // Dates that are set are positive here, so the sum is 0 when all three are empty; the joined
    // texts below work the same way.
    EXPECT_EQ(held.DataOut + held.DataInstr + held.CertRadD, 0);
    EXPECT_EQ(held.ActV + held.NumeNou + held.HIBpeste50 + held.NrInmat, "");
}

TEST_F(VehicleRegister, ANewVehicleKeepsNothingOfThePreviousOne)
{
    // Fills the dialog with the sold car and leaves it unsaved, so that anything the next use
    // fails to clear would end up in the new vehicle.
    inDialog("EditAuto", [](TDetaliiAutoF&) {});
    show([&](TDetAutoF& w) {
        clerk.expect<TDetaliiAutoF>([](TDetaliiAutoF& dialog) {
            // The kinds of paper offered come from the stored records, where FACTURA is the one in
            // use.
            EXPECT_EQ(test::itemsOf(dialog, "ActDob"), QStringList("FACTURA"));
            test::click(dialog, "MemoBut");
        });
        test::click(w, "AddAuto");
        EXPECT_THAT(test::gridColumn(w, "DetGrid", "Data iesirii"), ElementsAre("-", "03.02.2027"));
        EXPECT_THAT(test::gridColumn(w, "DetGrid", "Impozit"), ElementsAre("0.00", "123.00"));
        // The new vehicle is current and has not been removed, so there is no removal record to
        // print.
        EXPECT_FALSE(test::isOffered(w, "ListPVV"));
        EXPECT_EQ(test::textOf(w, "PVOutNr") + test::textOf(w, "DataOutS"), "-");
        // The number and the date are compared as one text: an empty number leaves the date alone,
        // while further down 32 and 03.02.2027 join into 3203.02.2027.
        EXPECT_EQ(test::textOf(w, "PVInNr") + test::textOf(w, "DataInS"), "15.02.2027") << "no number typed";
        test::screenshot(w, "TDetAutoF-held");
        test::clickRow(w, "DetGrid", 1);
        EXPECT_EQ(test::textOf(w, "PVOutNr") + test::textOf(w, "DataOutS"), "3203.02.2027");
    });
    EXPECT_EQ(office.all<AutoDet>().at(1), (AutoDet{.IDGOS = 1,
                                                    .IDDETA = 1,
                                                    .NrDos = "0",
                                                    .TipAuto = "Autoturism cu capacitate <= 1600 cmc",
                                                    .Marca = "ACURA",
                                                    .Combus = "-",
                                                    .Inmatric = 1,
                                                    .DataIn = day(2027, 2, 15),
                                                    .DataDob = day(2027, 2, 15)}));
}

TEST_F(VehicleRegister, RefusesWhatCannotBe)
{
    // The values sit at the edges. 1600 is one below the type's range of 1601 to 2000, while 2000
    // is still inside it, so the type passes and the exemption is refused instead. The dates miss
    // by a day: 5 May 2020 is after the entry and 3 May 2020 before it, and 16.02.2027 is the day
    // after the one that a new vehicle gets by default.
    const struct {
        QString field;
        QString typed;
        std::string balloon;
    } cases[] = {
        {"CapacitE", "1600", "TipAutoE: Tip Auto incorect!"},
        {"CapacitE", "2000", "Scutit: Cf.OUG 9/2026"},
        {"DataIn", "16.02.2027", "DataIn: Data incorecta!"},
        {"DataDob", "05.05.2020", "DataDob: Data incorecta!"},
        {"DataOut", "03.05.2020", "DataOut: Data incorecta!"},
        {"DataInstr", "16.02.2027", "DataInstr: Data incorecta!"},
    };
    for (const auto& c : cases) {
        inDialog("EditAuto", [&](TDetaliiAutoF& w) {
            test::type(w, c.field, c.typed);
            test::click(w, "MemoBut");
            EXPECT_THAT(clerk.balloon(), testing::StartsWith(c.balloon));
        });
    }
    inDialog("AddAuto", [&](TDetaliiAutoF& w) {
        // The sold car left on 3 February 2027 and its exemption of 50 still counts in that year,
        // so a second one is refused.
        test::choose(w, "Scutit", "100");
        test::click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "Scutit: Nu puteti avea doua masini scutite!");
    });
    EXPECT_THAT(office.all<AutoDet>(), ElementsAre(soldCar));

    // A vehicle gone by 1 January no longer holds the year's exemption. The rule is called
    // directly here, without the window.
    const AutoDet leftOnNewYear[] = {{.IDDETA = 1, .DataOut = day(2027, 1, 1), .Scutit = 100}};
    EXPECT_FALSE(isSecondExemption(soldCar, leftOnNewYear));

    // Caruta is not among the types offered, so the dialog opens with none chosen and must not
    // save until one is picked.
    office.add(AutoDet{.IDGOS = 1, .IDDETA = 71, .TipAuto = "Caruta"});
    inDialog("EditAuto", [&](TDetaliiAutoF& w) {
        test::click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "TipAutoE: Nu ati ales Tip Auto!");
    });
}

TEST_F(VehicleRegister, DeletingAsksAndIsLogged)
{
    show([&](TDetAutoF& w) {
        // The first answer refuses and the record has to survive; the second lets the same click
        // delete it.
        clerk.answer("Stergere Auto", Raspuns::Nu);
        test::click(w, "DelAuto");
        EXPECT_EQ(office.all<AutoDet>().size(), 1U);
        clerk.answer("Stergere Auto", Raspuns::Da);
        test::click(w, "DelAuto");
        // With no vehicle left there is no row to print from.
        EXPECT_FALSE(test::isOffered(w, "ListPVD"));
    });
    EXPECT_TRUE(office.all<AutoDet>().empty());
    const Log entry = loadLog(office.session, LogScope::General).at(0);
    // The log names the file by its roll, 41, and the vehicle by its NrDos, 12.
    EXPECT_EQ(entry.ROL + ' ' + entry.ACTIUNE, "41 Stergere Auto Dosar nr.12");
}

TEST_F(VehicleRegister, ReadOnlyItStillPrintsTheRecords)
{
    show(
        [](TDetAutoF& w) {
            for (const char* button : {"AddAuto", "EditAuto", "DelAuto", "ITL016B"})
                EXPECT_FALSE(test::isOffered(w, button)) << button;
            EXPECT_TRUE(test::isOffered(w, "ListPVD") && test::isOffered(w, "ListPVV"));
            // A double click on a row must not open the dialog either; no script is queued for
            // one.
            test::doubleClickRow(w, "DetGrid", 0);
        },
        false);
}

TEST_F(VehicleRegister, PrintsItsThreePapers)
{
    using testing::AllOf;
    using testing::Not;
    // The acquisition paper has no number, so dots are printed after FACTURA. The town's name
    // appears in capitals here, while ITL016B prints it as it was set.
    EXPECT_THAT(printed("ListPVD"), AllOf(HasSubstr("COMUNA DEAL"), HasSubstr("Nr. 31 / 04.05.2020"),
                                          HasSubstr("str.Morii"), HasSubstr("FACTURA / ..........")));
    EXPECT_THAT(printed("ListPVV"), AllOf(HasSubstr("Nr. 32 / 03.02.2027"), HasSubstr("2015"),
                                          HasSubstr("R5 din 02.02.2027"), HasSubstr("MARIN DAN")));
    EXPECT_THAT(printed("ITL016B"), AllOf(HasSubstr("Primaria Comuna Deal"), HasSubstr("UU1SASIU"),
                                          HasSubstr("Data 15.02.2027")));

    // A record whose number was left empty has a blank to write it on, not a number 0.
    inDialog("EditAuto", [](TDetaliiAutoF& w) {
        test::type(w, "PVInNr", "");
        test::type(w, "PVOutNr", "");
        test::click(w, "MemoBut");
    });
    show([](TDetAutoF& w) {
        // The labels stay empty as well, instead of showing 0.
        EXPECT_EQ(test::textOf(w, "PVInNr") + '|' + test::textOf(w, "PVOutNr"), "|");
        test::screenshot(w, "TDetAutoF-unnumbered");
    });
    EXPECT_THAT(printed("ListPVD"), AllOf(HasSubstr("Nr. .......... / 04.05.2020"), Not(HasSubstr("nr. 0"))));
    EXPECT_THAT(printed("ListPVV"), AllOf(HasSubstr("Nr. .......... / 03.02.2027"), Not(HasSubstr("nr. 0"))));

    // With its template gone the paper cannot be made. The message has to name the file, and the
    // button must be usable again afterwards.
    os::removeFile(office.session.folders.CaleDate + "/PVAutoIn.rtf");
    show([&](TDetAutoF& w) {
        test::click(w, "ListPVD");
        EXPECT_THAT(clerk.said(), HasSubstr("PVAutoIn.rtf"));
        EXPECT_TRUE(test::isOffered(w, "ListPVD"));
    });
}

} // namespace
} // namespace zumiro
