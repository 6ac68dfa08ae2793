/*
 * Tests the offer to take over the data of 2026, which comes up during an administrator's login.
 * The fixture builds a small database of the previous year in a scratch folder and records its
 * place in the registry, where the program looks for it. The tests then log in, answer the
 * question and the import window, and check the messages, the current database and whether the
 * main window is still open.
 */
#include "core/rules/edition.h"
#include "core/store/schema.h"
#include "core/ui/new_year.h"
#include "platform/os/registry.h"
#include "tests/app/program.h"

namespace zumiro {
namespace {

using testing::HasSubstr;

struct NewYearOffer : testing::Test, test::Program {
    // Base classes are built before members, so scratch() can already be used here; the folder
    // itself is made in the constructor.
    Database previous{scratch("2026/DATA")};

    NewYearOffer()
    {
        // The order matters: the folder, then the tables in it, then the rows. The registry gets
        // the folder 2026, one level above DATA.
        os::makeFolder(previous.folder());
        CreeazaTabele(previous);
        addLastYear(Gospodar{.IDGOS = 1, .ROL = "4"}, Pag1{1},
                    Datorii{.IDGOS = 1, .GRUPA = "Amenzi", .SUMA = 50});
        os::ScrieReg(previousEdition, "Cale", scratch("2026"));
    }

    template <class... Rows>
    void addLastYear(const Rows&... rows)
    {
        WriteTransaction tx(previous);
        (tx.insert(rows), ...);
        tx.commit();
    }

    void logInAndAccept()
    {
        // The answer and the window handler are queued first, since the login itself raises both.
        // TaxeOk is unticked, which is why the debt of last year must not arrive.
        clerk.answer("Doriti importarea datelor din anul 2026?", Raspuns::Da);
        clerk.expect<TImportSelect>([](auto& w) {
            test::setChecked(w, "TaxeOk", false);
            test::click(w, "MemoBut");
        });
        logIn("ADMIN");
    }
};

TEST_F(NewYearOffer, IsMadeOnlyToAnAdministratorWhileTheRegisterIsEmpty)
{
    logIn("OPERATOR");
    clerk.answer("Import date 2026", Raspuns::Nu);
    logIn("ADMIN");
    EXPECT_TRUE(test::isOffered(main, "MButAdm"));

    // One taxpayer is enough for the register not to be empty, so no answer is queued for this
    // login.
    add(Gospodar{.IDGOS = 1});
    logIn("ADMIN");
}

TEST_F(NewYearOffer, TakesOverWhatWasChosenAndEndsTheProgram)
{
    logInAndAccept();
    EXPECT_THAT(clerk.said(), HasSubstr("Importul s-a incheiat cu succes!"));
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(all<Gospodar>().size(), 1U);
    EXPECT_TRUE(all<Datorii>().empty());
}

TEST_F(NewYearOffer, TellsOfAFailureAndOfWhatWasSkipped)
{
    // The import has to leave this row out and name it in its message by the roll of its taxpayer,
    // 4, and by its CATEG.
    addLastYear(Debit{.IDGOS = 1, .CATEG = "Vanzare", .FISIER = "PAG1", .CAMP = {"L1A"}, .VAL = {"tot"}});
    // A table that cannot be read must stop the import and leave the current database empty. The
    // second attempt relies on that, because the offer is made again only for an empty register.
    os::writeFile(previous.folder() + "/Popriri.dbf", "damaged");
    logInAndAccept();
    EXPECT_THAT(clerk.said(), testing::AllOf(HasSubstr("Eroare"), HasSubstr("Popriri.dbf")));
    EXPECT_TRUE(main.isVisible() && BazaGoala(db));

    os::removeFile(previous.folder() + "/Popriri.dbf");
    logInAndAccept();
    EXPECT_THAT(clerk.said(), testing::AllOf(HasSubstr("ROL 4, Vanzare"), HasSubstr("ZumiroLog.txt"),
                                             testing::Not(HasSubstr("succes"))));
    EXPECT_FALSE(main.isVisible());
}

} // namespace
} // namespace zumiro
