/*
 * Tests fees charged to one household and fees charged to a whole locality, partly through the
 * dialogs and partly on the store. A fee keeps what is still owed in SUMA and its full amount in
 * SUMA2; once part of it is paid, it can no longer be deleted or moved to another levy. Locality
 * fees pick among the constructor's households by members, buildings, birth date or sex. The fixed
 * quantity goes to the Pag7 pages instead and creates no fee.
 */
#include "core/ui/levy_nomenclator.h"
#include "platform/base/error.h"
#include "register/store/fees.h"
#include "register/ui/fees/fee_actions.h"
#include "register/ui/fees/fee_dialog.h"
#include "register/ui/fees/locality_fee_dialog.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"

namespace zumiro {
namespace {

using testing::HasSubstr;

struct Fees : testing::Test {
    test::Office office;
    Desktop desktop{office.session};
    test::Clerk clerk;
    std::unique_ptr<QComboBox> SatCombo{ui::combo("SatCombo", {" * indiferent *", "VALEA"})};
    Progress quiet;

    Fees()
    {
        // Household 2 spells its locality Valea and still belongs to VALEA; household 4 lies
        // elsewhere. A building sold on 1 January 2027 no longer counts and one sold on the 2nd
        // still does, so roll 11 has 40 + 5.3 = 45.3 square metres and roll 12 none. Roll 13 has a
        // building without area.
        office.add(
            Gospodar{.IDGOS = 1,
                     .SATUL = "VALEA",
                     .ROL = "11",
                     .CNP = "1800101221144",
                     .NRPERS = 3,
                     .TIP = "FIZICA"},
            Gospodar{.IDGOS = 2, .SATUL = "Valea", .ROL = "12", .CNP = "2800101221140", .TIP = "FIZICA"},
            Gospodar{.IDGOS = 3, .SATUL = "VALEA", .ROL = "13", .NRPERS = 2, .TIP = "JURIDICA"},
            Gospodar{.IDGOS = 4, .SATUL = "DEAL", .ROL = "14", .NRPERS = 1, .TIP = "FIZICA"},
            Pag2{.IDGOS = 1, .SUPRAFD = 40},
            Pag2{.IDGOS = 1, .SUPRAFD = 5.3_fx, .DATAVANZ = QDate(2027, 1, 2)},
            Pag2{.IDGOS = 2, .SUPRAFD = 80, .DATAVANZ = QDate(2027, 1, 1)}, Pag2{.IDGOS = 3});
    }

    Datorii stored() { return office.all<Datorii>().at(0); }

    /// A fee of 100 lei, of which 40 are paid.
    Datorii partlyPaid()
    {
        office.add(Datorii{.IDDAT = 5,
                           .IDGOS = 1,
                           .DINDATA = QDate(2027, 1, 5),
                           .GRUPA = "Amenzi vechi",
                           .SUMA = 60,
                           .TIP = "M",
                           .SUMA2 = 100});
        return stored();
    }
};

TEST_F(Fees, AFineIsTypedCheckedAndStored)
{
    clerk.expect<TFTaxe>([&](TFTaxe& w) {
        test::type(w, "Suma", "-5");
        test::click(w, "MemoBut");
        EXPECT_THAT(clerk.said(), HasSubstr("Nu ati trecut nici o suma!"));
        test::type(w, "Suma", "50");
        test::type(w, "Rest", "20");
        test::click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "Reduc: Nu puteti adauga si Curent si Restanta simultan!");

        clerk.expect<TFClasificare>([](TFClasificare&) {});
        test::click(w, "CoduriClas");
        test::type(w, "Rest", "0");
        test::click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "CreantaBox: Nu ati ales creanta!");

        test::choose(w, "CreantaBox", "Paza");
        test::type(w, "Nr", "7");
        // The keys run on from Nr: the document, two fields passed over, 5 for the reduction and
        // an Enter that finishes the dialog. The reduction is stored beside the amount, and SUMA
        // stays 50.
        test::typeKeys(w, "\n PV   12 \n\n\n5\n");
    });
    const std::optional<Id> added = AddTaxaClick(desktop, 1);
    ASSERT_TRUE(added);
    EXPECT_EQ(stored(), (Datorii{.IDDAT = *added,
                                 .IDGOS = 1,
                                 .DINDATA = QDate(2027, 2, 15),
                                 .SATUL = "VALEA",
                                 .ROL = "11",
                                 .GRUPA = "Paza",
                                 .DENUM = "Paza",
                                 .DOCJUS = "PV 12",
                                 .NR = 7,
                                 .SUMA = 50,
                                 .REDUC = 5,
                                 .UM = "buc",
                                 .CANT = 1,
                                 .TIP = "M",
                                 .SUMA2 = 50}));

    clerk.answer("Sunteti sigur", Raspuns::Da);
    DelTaxaClick(desktop, stored());
    EXPECT_TRUE(office.all<Datorii>().empty());
}

TEST_F(Fees, APaidFeeKeepsItsLevyAndItsPayment)
{
    const Datorii fee = partlyPaid();
    DelTaxaClick(desktop, fee);
    EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti s-o stergeti!"));

    clerk.expect<TFTaxe>([](TFTaxe& w) {
        test::choose(w, "CreantaBox", "PSI");
        test::click(w, "MemoBut");
    });
    EditTaxaClick(desktop, fee);
    EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti sa-i modificati Grupa!"));
    EXPECT_EQ(stored(), fee);

    clerk.expect<TFTaxe>([](TFTaxe& w) {
        test::type(w, "Suma", "80");
        test::click(w, "MemoBut");
    });
    EditTaxaClick(desktop, fee);
    // The 40 lei already paid are added to the new remainder: 80 + 40 = 120.
    EXPECT_EQ(stored().SUMA, 80);
    EXPECT_EQ(stored().SUMA2, 120);
}

TEST_F(Fees, APaymentTakenMeanwhileIsNeitherOverwrittenNorDeleted)
{
    const Datorii paid = partlyPaid();
    // The fee as a clerk saw it before the 40 lei were paid. Both calls must notice that the
    // stored row differs and leave it as it is.
    Datorii shown = paid;
    shown.SUMA = 100;
    EXPECT_THROW(changeFee(office.db, shown, {.GRUPA = "PSI", .SUMA = 100}), Error);
    EXPECT_THROW(deleteFee(office.db, shown), Error);
    EXPECT_EQ(stored(), paid);
}

TEST_F(Fees, ALocalityFeeReachesThoseItConcerns)
{
    // Roll 11 was born on 1 January 1980 by its code, which this interval includes and the later
    // one, from 2 January, misses. The sex filter takes roll 12 although its code is not valid,
    // and masculin also takes in roll 13, a JURIDICA without a code. A fee per member passes roll
    // 13 by in spite of its two members.
    const std::pair eighties{QDate(1980, 1, 1), QDate(1989, 12, 31)};
    const struct {
        LocalityFee fee;
        // Each entry reads roll:amount/quantity and unit. Amounts are whole lei, with halves going
        // to the even side: 12.5 gives 12, but 3 x 12.5 = 37.5 gives 38. By area, 45.3 x 1.2 =
        // 54.36 gives 54 and the quantity shows 45.
        QString rows;
    } cases[] = {
        {{.value = 12.5_fx}, "11:12/1buc 12:12/1buc 13:12/1buc "},
        {{.value = 12.5_fx, .perMember = true}, "11:38/3pers "},
        {{.value = 10, .onlyWithBuildings = true}, "11:10/1buc 13:10/1buc "},
        {{.value = 1.2_fx, .onlyWithBuildings = true, .perSquareMetre = true}, "11:54/45mp "},
        {{.value = 1.2_fx, .perSquareMetre = true, .perMember = true}, "11:54/45pers "},
        {{.value = 10, .onlyWithoutMembers = true}, "12:10/1buc "},
        {{.value = 10, .born = eighties}, "11:10/1buc "}, // the woman's code is not valid
        {{.value = 10, .born = {{QDate(1980, 1, 2), QDate(1990, 1, 1)}}}, ""},
        {{.value = 10, .sex = "feminin"}, "12:10/1buc "},
        {{.value = 10, .sex = "masculin"}, "11:10/1buc 13:10/1buc "},
    };
    for (const auto& c : cases) {
        const int charged = addLocalityFee(office.db, "VALEA", c.fee, quiet);
        const std::vector<Datorii> all = office.all<Datorii>();
        QString rows;
        // Fees of earlier cases stay in the table, so the last charged rows are those of this
        // case.
        for (const Datorii& row : std::span(all).last(charged))
            rows += row.ROL + ':' + row.SUMA.toString() + '/' + row.CANT.toString() + row.UM + ' ';
        EXPECT_EQ(rows, c.rows);
    }
    // Numbers must run on without a gap from one call to the next.
    for (Id expected = stored().IDDAT; const Datorii& row : office.all<Datorii>()) {
        EXPECT_EQ(row.IDDAT, expected++);
        EXPECT_FALSE(hasHadReceipt(row));
    }
}

TEST_F(Fees, ALocalityIsChargedWhollyOrNotAtAll)
{
    // This household would owe 2000 x 1000 = 2000000 lei, which makes the charge fail. The 3 x
    // 1000 lei of roll 11 must not stay behind then.
    office.add(Gospodar{.IDGOS = 5, .SATUL = "VALEA", .NRPERS = 2000, .TIP = "FIZICA"});
    EXPECT_THROW(addLocalityFee(office.db, "VALEA", {.value = 1000, .perMember = true}, quiet), Error);
    EXPECT_TRUE(office.all<Datorii>().empty());
}

TEST_F(Fees, TheLocalityDialogChecksAsksAndReports)
{
    ui::guarded([&] { AddTaxaToti(desktop, SatCombo.get()); });
    EXPECT_EQ(clerk.balloon(), "SatCombo: Alegeti mai intai o localitate!");

    SatCombo->setCurrentIndex(1);
    clerk.expect<TFAddTaxaFixa>([&](TFAddTaxaFixa& w) {
        for (const char* box : {"CuVarsta", "CuMembri", "FaraMembri", "CuCase", "PeMp"})
            test::click(w, box);
        test::type(w, "Varsta1", "15.02.2027");
        test::click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "Varsta1: Interval ales incorect!");
        test::click(w, "CuVarsta");
        test::click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "FaraMembri: Ori cu membri ori fara membri!!");
        // A second click clears a box. PeMp is left ticked, yet with CuCase cleared the fee
        // reaches three rolls, where a charge by area would reach roll 11 alone.
        for (const char* box : {"CuMembri", "FaraMembri", "CuCase"})
            test::click(w, box);
        test::choose(w, "Taxa", "Paza");
        clerk.answer("localitatea VALEA taxa Paza\n in valoare de 12.50 lei ?", Raspuns::Da);
        test::type(w, "Cant", "12.50");
        test::typeKeys(w, "\n");
    });
    AddTaxaToti(desktop, SatCombo.get());
    EXPECT_THAT(clerk.said(), HasSubstr("respectiv la 3 roluri."));
    EXPECT_EQ(stored().GRUPA, "Paza");
}

TEST_F(Fees, AFixedQuantityGoesToThePagesOfTheLocality)
{
    office.add(Pag7{1, {9}}, Pag7{2}, Pag7{4});
    SatCombo->setCurrentIndex(1);
    clerk.expect<TFAddTaxaFixa>([&](TFAddTaxaFixa& w) {
        test::choose(w, "Taxa", "Salubritate");
        test::click(w, "CuMembri");
        test::type(w, "Cant", "2.9");
        clerk.answer("la taxa Salubritate\n cantitatea 2 ?", Raspuns::Da);
        test::click(w, "MemoBut");
    });
    AddAllTaxa2Click(desktop, SatCombo.get());
    EXPECT_THAT(clerk.said(), HasSubstr("Taxa a fost stabilita"));
    // Salubritate is the third quantity, 2.9 is cut to 2, and the 9 already there stays. Household
    // 2 gets its 2 although it has no members and CuMembri is ticked. Household 3 has no page and
    // none is made; household 4 is of another locality.
    EXPECT_THAT(office.all<Pag7>(), testing::ElementsAre(Pag7{1, {9, 0, 2}}, Pag7{2, {0, 0, 2}}, Pag7{4}));
    EXPECT_TRUE(office.all<Datorii>().empty());
}

} // namespace
} // namespace zumiro
