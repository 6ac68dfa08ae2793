/*
 * Issues tax declarations from the menu and reads the pages back as text. The helper issue queues
 * the chooser, lets the caller narrow the selection, starts the numbering at 100 and returns one
 * string per page, having checked that no marker is left. The tests follow amounts from the stored
 * debts to lines, due dates and totals, down to what happens when a form has too few lines.
 */
#include "core/documents/templates.h"
#include "register/ui/declaration_chooser.h"
#include "tests/app/program.h"
#include "tests/support/documents.h"
#include "tests/support/taxpayers.h"

namespace zumiro {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

struct Declarations : testing::Test, test::Program {
    Declarations() { VerificaModele(db.folder()); }

    static SoldCalc tax(const QString& GRUPA, Lei amount) { return {.GRUPA = GRUPA, .SUMA = amount}; }
    static Datorii fee(const QString& GRUPA, Lei amount, QDate day = QDate(2027, 2, 15))
    {
        return {.DINDATA = day, .GRUPA = GRUPA, .SUMA2 = amount};
    }

    /// Numbered from 100. Gives the pages.
    std::vector<std::string> issue(const std::function<void(TSelROL&)>& choose = [](TSelROL&) {})
    {
        // Files of an earlier issue would be counted as pages of this one.
        opened.clear();
        clerk.expect<TSelROL>([&](TSelROL& w) {
            choose(w);
            test::type(w, "NrAct", "100");
            test::click(w, "MemoBut");
        });
        click("Declaratiideimpunere1");
        std::vector<std::string> pages;
        for (const QString& path : opened) {
            EXPECT_THAT(test::leftoverMarkers(test::rtfText(path)), testing::IsEmpty());
            // One file can hold several pages, parted by form feeds.
            for (const QString& page : test::rtfText(path).split('\f'))
                pages.push_back(page.toStdString());
        }
        return pages;
    }
};

TEST_F(Declarations, EachTaxpayerWhoOwesGetsANumberedPage)
{
    WriteTransaction tx(db);
    // Each levy gets a code made of its number, so the last column shows which levy a line used;
    // Firma has none and gets a dash.
    tx.updateAll<CODCL>([](CODCL& levy) { levy.CODCLF = "F" + QString::number(levy.IDCOD); });
    tx.commit();
    Gospodar first = test::household("9", "POP ION");
    first.STRADA = "MORII";
    first.SCTI = 50;
    test::addFile(*this, test::household("100", "RUS ANA"), tax("Impozit pe cladiri", 101));
    test::addFile(*this, test::household("10", "FARA DATORII"), tax("Impozit pe cladiri", 0));
    // The page totals 51 + 50 + 120 + 7 = 228: the fee repeating the building tax, the fines, the
    // fee from 2026 and the zero one are left out.
    test::addFile(*this, first, tax("Impozit pe teren intravilan", 50), tax("Impozit pe cladiri", 51),
                  fee("Salubritate", 120), fee("Firma", 7), fee("Impozit pe cladiri", 51), fee("amenzi", 500),
                  fee("Paza", 9, QDate(2026, 12, 31)), fee("PSI", 0));
    test::addFile(*this, test::household("200", "FARA DATORII"));

    auto pages = issue();
    ASSERT_EQ(pages.size(), 2U);
    // Roll 9 comes before roll 100, so rolls sort as numbers. The odd leu goes to the first
    // instalment: 51 is 26 + 25, and 101 is 51 + 50.
    EXPECT_THAT(pages[0],
                AllOf(HasSubstr("Nr. 100 / 15.02.2027"), HasSubstr("POP ION"), HasSubstr("str.MORII"),
                      HasSubstr("Impozit pe cladiri - rata I|26|31.03.2027|F1|\n"
                                "Impozit pe cladiri - rata II|25|30.09.2027|F1|\n"
                                "Impozit pe teren intravilan|50|31.03.2027|F2|\n"
                                "Salubritate|120|15.03.2027|F5|\n"
                                "Firma|7|15.03.2027|-|\n"
                                "-|-|-|-|\n"),
                      HasSubstr("TOTAL|228|"), HasSubstr("la 50 %")));
    EXPECT_THAT(pages[1], AllOf(HasSubstr("Nr. 101 "), HasSubstr("rata I|51|"), HasSubstr("rata II|50|")));
    EXPECT_EQ(CitesteSet(db, serverSection, "SalubTermen"), "1");

    // At 0, Salubritate loses its due date; sorting by address below also moves POP ION to the
    // second page.
    ScrieSet(db, serverSection, "SalubTermen", "0");
    pages = issue([](TSelROL& w) { test::setChecked(w, "AdresaSort"); });
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_THAT(pages[1], HasSubstr("Salubritate|120|-|F5|"));

    EXPECT_EQ(issue([](TSelROL& w) {
                  test::type(w, "ROL0", "300");
                  test::type(w, "ROL1", "400");
              }).size(),
              0U);
    EXPECT_THAT(clerk.said(), HasSubstr("Nu exista niciun ROL in conditiile alese!"));
}

TEST_F(Declarations, TheLastLineOfTheFormCarriesWhatDoesNotFit)
{
    const Id company =
        test::addFile(*this, {.SATUL = "LUNCA", .ROL = "1", .NUMEP = "AGRO", .TIP = "JURIDICA"});
    // Dated 31.01, these fall due on 28.02, the last day of the shorter month.
    const auto addFees = [&](int from, int to) {
        for (int amount = from; amount <= to; ++amount)
            add(Datorii{.IDGOS = company, .DINDATA = QDate(2027, 1, 31), .GRUPA = "Firma", .SUMA2 = amount});
    };
    const auto ofCompanies = [&] {
        return issue([](TSelROL& w) { test::choose(w, "TipPers", "JURIDICA"); }).at(0);
    };
    addFees(1, 12);
    EXPECT_THAT(ofCompanies(), AllOf(HasSubstr("ITL 009"), HasSubstr("Firma|12|28.02.2027|-|\nTOTAL|78|"),
                                     Not(HasSubstr("Alte taxe"))));
    // Twelve lines fit; with fourteen fees, eleven stay and the twelfth line sums the rest.
    addFees(13, 14);
    EXPECT_THAT(ofCompanies(),
                HasSubstr("Firma|11|28.02.2027|-|\nAlte taxe|39|-|-|\nTOTAL|105|")); // 12+13+14

    // This form has two places, so the first fee stays and 105 - 1 = 104 goes to the last: the
    // number of lines comes from the template.
    os::writeFile(db.folder() + "/DeclImpPJ.rtf", "{\\rtf1\n\\pard [cat1] [s1], [cat2] [s2] = [tot]\n}\n");
    EXPECT_THAT(ofCompanies(), HasSubstr("Firma 1, Alte taxe 104 = 105"));
}

} // namespace
} // namespace zumiro
