/*
 * Covers how a debit is described, stored and read back, first through BuildDebitList and
 * describeDebit, then through the dialog. The description names a tax and a category, and these
 * decide which field keys and values the stored Debit carries. The dialog tests add, edit and
 * delete through the desktop's actions and look at the last stored row. What was collected is the
 * gap between SUMAINI and SUMAC.
 */
#include "core/rules/taxes.h"
#include "register/store/debits.h"
#include "register/ui/debits/debit_actions.h"
#include "register/ui/debits/debit_dialog.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"

namespace zumiro {
namespace {

using testing::HasSubstr;

struct DebitDocuments : testing::Test {
    // Stays ahead of desktop, which is built from its session: members are constructed in the
    // order of their declaration.
    test::Office office;
    Desktop desktop{office.session};
    test::Clerk clerk;

    DebitDocuments() { office.add(Gospodar{.IDGOS = 1}); }

    // The last row of the table, so a test that adds a second debit sees that one. At least one
    // debit must exist.
    Debit stored() { return office.all<Debit>().back(); }

    void edit(std::function<void(TAddImpozit&)> script = [](TAddImpozit&) {})
    {
        clerk.expect<TAddImpozit>([script](TAddImpozit& w) {
            script(w);
            test::click(w, "MemoBut");
        });
        EditDebClick(desktop, stored());
    }
};

QString subjectOf(const Debit& debit)
{
    return QStringList{debit.DENUM, debit.FISIER, debit.CAMP[0], debit.VAL[0], debit.CAMP[1], debit.VAL[1]}
        .join('|');
}

TEST_F(DebitDocuments, EachCategoryWritesItsKeys)
{
    using enum DebitTax;
    const struct {
        DebitTax tax;
        int category;
        QString subject;
    } cases[] = {
        {Buildings, 0, "Cladiri|PAG2||||"},
        {Intravilan, 0, "Curti-constructii|PAG4|CCB|2.5||"},
        {Intravilan, 8, "Teren cu ape|PAG4|AL8B|2.5||"},
        {Extravilan, 2, "Vie pe rod|PAG1|L3B|2.5||"},
        {Vehicles, 0, "Alte autovehicule cu masa pana in 12 t (1)\t|PAG5|ALTE1|9000||"},
        {Vehicles, 4, "Autobuze,autocare,microbuze (1)|PAG5|ATB1|9000|ATBNR1|2"},
        {Vehicles, 21, "Autoturisme cap.cil. 2801 - 3000 cmc|PAG5|AUTO9|2||"},
        {Vehicles, 26, "Autoturisme cap.cil.peste 3000 cmc (4)|PAG5|P30004|9000||"},
        {Vehicles, 47, "Vapoare|PAG5|APA10|9000||"},
        {Vehicles, 56, "Vehicule 2+1 axe,12-14t,fara susp.pneum.          |PAG5|GC1B|2||"},
        {Vehicles, 125, "Vehicule 4 axe,peste 31t,susp.pneum.|PAG5|G15A|2||"},
        {Vehicles, 135, "Vehicule neinmatriculate peste 4800 cmc(5)|PAG6|VN10|9000||"},
        {Vehicles, 136, "Vehicule neinmatriculate cu cap.neevidentiata|PAG6|VN11|2||"},
    };
    for (const auto& c : cases) {
        // Area, capacity and pieces are set in each case, and the category picks what is written:
        // land takes the area, ALTE1 the capacity, AUTO9 the pieces, and buses both capacity and
        // pieces. For land the zone ends the key, so CC and B give CCB.
        const DescriereDebit typed{
            .tax = c.tax, .category = c.category, .zone = "B", .area = 2.5_fx, .capacity = 9000, .pieces = 2};
        EXPECT_EQ(subjectOf(BuildDebitList(typed)), c.subject);
    }
}

TEST_F(DebitDocuments, EveryCategoryIsFoundAgainInTheTable)
{
    std::vector<Debit> written;
    for (const DebitTax tax : {DebitTax::Intravilan, DebitTax::Extravilan, DebitTax::Vehicles}) {
        for (int category = 0; category < debitCategories(tax).size(); ++category) {
            written.push_back(BuildDebitList({.DINDATA = QDate(2027, 12, 31),
                                              .tax = tax,
                                              .CATEG = "Vanzare",
                                              .amount = 40,
                                              .category = category,
                                              .zone = "C",
                                              .area = 0.0125_fx,
                                              .capacity = 1400,
                                              .pieces = 3}));
        }
    }
    office.add(written);
    const std::vector<Debit> read = office.all<Debit>();
    // Notices a change in the number of categories before the rows are compared one by one.
    ASSERT_EQ(read.size(), 9U + 11 + 137);
    for (std::size_t i = 0; i < read.size(); ++i)
        ASSERT_EQ(BuildDebitList(describeDebit(read[i])), written[i]) << i;
    // Due on the first day of the second month after the debit: 31 December 2027 gives 1 February
    // 2028.
    EXPECT_EQ(read[0].PENDATA, QDate(2028, 2, 1));
}

TEST_F(DebitDocuments, ASaleIsCheckedStoredNegativeAndEditedWithoutItsSign)
{
    clerk.expect<TAddImpozit>([&](TAddImpozit& w) {
        EXPECT_TRUE(test::isOffered(w, "CladExplic"));
        test::click(w, "MemoBut");
        EXPECT_THAT(clerk.said(), HasSubstr("nu se opereaza de aici!"));

        test::choose(w, "ImpozitBox", impozitTransport);
        test::choose(w, "ITMCategBox", "Tractoare inmatriculate (2)");
        test::click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "Capac: Lipseste Capacitatea!");
        // Focus follows the balloon, so the keys go to Capac without it being named.
        test::typeKeys(w, "3000");
        test::click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "BucE: Lipseste Cantitatea (buc.)!");

        test::choose(w, "ImpozitBox", impozitIntravilan);
        test::choose(w, "CategBox", "Vanzare");
        EXPECT_EQ(test::textOf(w, "Label18") + test::textOf(w, "UMLab"), "BSmp");
        test::click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "Supraf3: Lipseste Suprafata!");
        test::type(w, "DOCJUS", "Act  5");
        test::type(w, "Nr", "9");
        test::type(w, "Supraf3", "300");
        // Enter leaves the area, 40 goes into the amount and the last Enter finishes the dialog;
        // MemoBut is not clicked again.
        test::typeKeys(w, "\n40\n");
    });
    const std::optional<Id> added = AddDebClick(desktop, 1);
    ASSERT_TRUE(added);
    // A sale is stored with both amounts negative, although 40 was typed. The spaces in the
    // document are squeezed and the zone letter A ends the key CCA.
    const Debit sale{*added,
                     1,
                     impozitIntravilan,
                     "Act 5",
                     9,
                     "Vanzare",
                     "Curti-constructii",
                     QDate(2027, 2, 15),
                     QDate(2027, 4, 1),
                     "PAG4",
                     {"CCA"},
                     {"300"},
                     -40,
                     -40};
    EXPECT_EQ(stored(), sale);

    // The dialog shows the amount without its sign; saving it untouched must put the sign back and
    // leave the row equal.
    edit([](TAddImpozit& w) { EXPECT_EQ(test::textOf(w, "SUMA"), "40"); });
    EXPECT_EQ(stored(), sale);
    // Changing the sale to Taxa turns the amount positive, and the area of 300 gives way to 0.
    edit([](TAddImpozit& w) { test::choose(w, "CategBox", "Taxa"); });
    EXPECT_EQ(subjectOf(stored()), "Curti-constructii|PAG4|CCA|0||");
    EXPECT_EQ(stored().SUMAC, 40);
}

TEST_F(DebitDocuments, WhatWasCollectedStaysCollected)
{
    // Of 100 lei, 60 are still owed, so 40 were collected. That blocks the deletion, and raising
    // the amount to 150 leaves 150 - 40 = 110 owed.
    office.add(Debit{1,
                     1,
                     impozitExtravilan,
                     "",
                     3,
                     "Cumparare",
                     "Paduri",
                     QDate(2027, 1, 5),
                     {},
                     "PAG1",
                     {"L7D"},
                     {"1.5"},
                     100,
                     60});
    DelDebClick(desktop, stored());
    EXPECT_THAT(clerk.said(), HasSubstr("s-a operat o incasare!"));

    edit([&](TAddImpozit& w) {
        test::type(w, "SUMA", "150");
        clerk.answer("s-a taiat chitanta", Raspuns::Da);
    });
    EXPECT_EQ(stored().SUMAINI, 150);
    EXPECT_EQ(stored().SUMAC, 110);
    EXPECT_EQ(subjectOf(stored()), "Paduri|PAG1|L7D|1.5||");

    // A debit without a tax cannot be saved from the dialog but can still be deleted.
    office.add(Debit{.IDDEB = 2, .IDGOS = 1, .CATEG = "Reducere", .SUMAINI = -40});
    edit();
    EXPECT_EQ(clerk.balloon(), "ImpozitBox: Nu ati ales impozitul!");
    clerk.answer("Doriti sa stergem", Raspuns::Da);
    DelDebClick(desktop, stored());
    EXPECT_EQ(stored().IDDEB, 1);
}

} // namespace
} // namespace zumiro
