#include "collections/store/receipts.h"
#include "collections/ui/receipts/cancelled_window.h"
#include "collections/ui/receipts/header_dialog.h"
#include "collections/ui/receipts/history_window.h"
#include "collections/ui/receipts/without_debit_dialog.h"
#include "core/store/action_log.h"
#include "platform/report/ui/preview_window.h"
#include "tests/collections/sample_accounts.h"
#include "tests/support/documents.h"
#include "tests/support/windows.h"

namespace zumiro::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ReceiptWindows : testing::Test, Office {
    ReceiptWindows()
    {
        settings.turn("PreviewC", false);
        openCashDesk(*this);
        addAccount(*this, accountWith({{.SUMA = 200, .REST = 200}, {.SUMA = 90, .REST = 90}}));
    }

    bool inHistory(const std::function<void(TFIstoricChit&)>& script)
    {
        clerk.expect(script);
        return desktop.window<TFIstoricChit>().ShowIstoricChit("POP ION - Istoric chitante.", 1);
    }

    void cancelSelected(QWidget& history)
    {
        clerk.answer("Anulati chitanta", Raspuns::Da);
        click(history, "AnulChitB");
    }

    void withoutAccount(const std::function<void(TFFaraDebit&)>& script, const ReceiptHolder& holder = {})
    {
        clerk.expect(script);
        takePaymentWithoutDebit(desktop, holder);
    }

    static void addLine(QWidget& dialog, const QString& amount)
    {
        type(dialog, "Suma", amount);
        click(dialog, "AddRow");
    }

    TUtilizator& user = session.UtilizatorCurent;
    FakePrinter printer;
    Desktop desktop{session};
    Clerk clerk;
};

TEST_F(ReceiptWindows, ACashierCancelsOnlyHerOwnLastReceipt)
{
    const TUtilizator maria{.NUME = "MARIA", .GRAD = Grad::Casier};
    const TUtilizator admin = std::exchange(user, maria);
    pay(*this, {{10, 5}});
    user = admin;
    pay(*this, {{20}});
    user = maria;

    EXPECT_FALSE(inHistory([&](TFIstoricChit& history) {
        EXPECT_FALSE(isOffered(history, "ModiChitB"));
        click(history, "AnulChitB");
        EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti anula chitanta altuia!"));

        choose(history, "CasierF", "MARIA");
        EXPECT_THAT(gridRows(history, "Cx"), ElementsAre("15.03.2027|Chitanta||1|POP ION|MARIA|15"));
        EXPECT_THAT(gridColumn(history, "Dx", "TOTAL"), ElementsAre("10", "5"));
        cancelSelected(history);
        EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti anula decat ultima chitanta!"))
            << "the filter hides nothing";
    }));
    EXPECT_EQ(loadAccount(db, 1).balances[0].REST, 170);
}

TEST_F(ReceiptWindows, TheAdministratorCorrectsCancelsAndDeletes)
{
    desktop.window<TFChitAnul>().ShowChitAnulate();
    EXPECT_THAT(clerk.said(), HasSubstr("Nu exista chitante anulate!"));

    pay(*this, {{10, 5}});
    EXPECT_TRUE(inHistory([&](TFIstoricChit& history) {
        clerk.expect<TFModiChit>([&](TFModiChit& header) {
            typeKeys(header, "01022027\ncd\n0\n");
            EXPECT_EQ(clerk.balloon(), "Numar: Numar incorect!");
            type(header, "Numar", "9");
            typeKeys(header, "\n");
        });
        click(history, "ModiChitB");
        click(history, "ListChitB");
        EXPECT_FALSE(isOffered(history, "DelChitB"));

        cancelSelected(history);
        EXPECT_THAT(clerk.said(), HasSubstr("a fost anulata"));
        EXPECT_THAT(gridRows(history, "Cx"), ElementsAre("01.02.2027|Chitanta|CD|9|ANULAT|ADMIN|0"));
        EXPECT_FALSE(isOffered(history, "AnulChitB") || isOffered(history, "ModiChitB"));
        clerk.answer("Stergeti chitanta anulata?", Raspuns::Da);
        click(history, "DelChitB");
        EXPECT_THAT(gridRows(history, "Dx"), ElementsAre());
    }));
    EXPECT_TRUE(reportText(printer.jobs.at(0).report).contains("Seria CD  nr. 9"));

    clerk.expect<TFChitAnul>([&](TFChitAnul& cancelled) {
        EXPECT_THAT(gridColumn(cancelled, "SMDBGrid2", "TOTAL"), ElementsAre("10", "5"));
        clerk.expect<report::PreviewWindow>([](report::PreviewWindow& preview) {
            EXPECT_TRUE(reportText(preview.report())
                            .contains("1|Chit.CD nr.9 / 01.02.2027|VALEA MARE|101|POP ION|ADMIN|15|"));
        });
        click(cancelled, "List");
    });
    desktop.window<TFChitAnul>().ShowChitAnulate();
}

TEST_F(ReceiptWindows, AReceiptWithoutDebitIsCheckedPrintedAndCancelled)
{
    withoutAccount([&](TFFaraDebit& dialog) {
        const auto refusal = [&] {
            click(dialog, "MemoBut");
            return clerk.balloon();
        };
        EXPECT_THAT(refusal(), HasSubstr("Nu aveti nimic pe chitanta!"));
        addLine(dialog, "0");
        EXPECT_EQ(clerk.balloon(), "Suma: Nu ati trecut suma!");
        addLine(dialog, "20");
        EXPECT_EQ(refusal(), "NUMEP: Nu ati specificat Titularul!");
        type(dialog, "NUMEP", "anulat");
        EXPECT_THAT(refusal(), HasSubstr("Platitor: Platitorul nu se poate numi"));
        type(dialog, "NUMEP", "MOARA  SRL");
        type(dialog, "CNP", "14399840");
        EXPECT_EQ(refusal(), "CNP: C.N.P. incorect!");
        click(dialog, "PersJur");

        for (int line = 2; line <= 8; ++line)
            addLine(dialog, "5");
        EXPECT_FALSE(isOffered(dialog, "AddRow"));
        clerk.answer("Stergere linie", Raspuns::Da);
        click(dialog, "DelRow");
        EXPECT_TRUE(isOffered(dialog, "AddRow"));
        EXPECT_EQ(textOf(dialog, "TotalL"), "50");
        click(dialog, "MemoBut");
    });

    ASSERT_EQ(all<Chitante>().size(), 7u);
    const Chitante first = {
        1,           -1,         -1, "AB", 41,  {2027, 2, 15}, {},      {},         "Paza", {}, "1802.J",
        "MOARA SRL", "14399840", {}, {},   "J", "MOARA SRL",   "ADMIN", user.LEGIT, 0,      0,  0,
        20,          0,          0,  20,   "C"};
    EXPECT_EQ(all<Chitante>()[0], first);
    EXPECT_EQ(nextCashReceipt(db, user).NR, 42);
    EXPECT_EQ(printer.jobs.size(), 1u);

    clerk.expect<TFIstoricChit>([&](TFIstoricChit& history) { cancelSelected(history); });
    showHistoryWithoutDebit(desktop);
    EXPECT_THAT(clerk.said(), HasSubstr("a fost anulata"));
    EXPECT_EQ(loadLog(session, LogScope::General).back().ROL, "FARA");
    EXPECT_EQ(loadCancelledReceipts(db).at(0).total(), 50);
}

TEST_F(ReceiptWindows, ANumberThatAReceiptHasIsRefusedEverywhere)
{
    add(Chitante{.IDCHIT = 90, .IDGOS = -1, .SERIA = "AB", .NR = 41});
    withoutAccount([&](TFFaraDebit& dialog) {
        type(dialog, "NUMEP", "POP ANA");
        addLine(dialog, "20");
        click(dialog, "MemoBut");
        EXPECT_THAT(clerk.said(),
                    HasSubstr("Verificare de dubluri: Mai exista chitanta aceasta la  ROL FARA !"));
        choose(dialog, "TipOperatiune", "INCASARE PRIN VIRAMENT");
        click(dialog, "MemoBut");
    });
    EXPECT_THAT(clerk.said(), HasSubstr("Ordinul de plata a fost memorat!"));

    ScrieSet(db, "ADMIN", "CHIT", "42");
    pay(*this, {{10}});
    inHistory([&](TFIstoricChit& history) {
        clerk.expect<TFModiChit>([&](TFModiChit& header) {
            type(header, "Numar", "41\n");
            EXPECT_THAT(clerk.said(),
                        HasSubstr("Verificare de dubluri: Mai exista chitanta aceasta la  ROL FARA !"));
            type(header, "Numar", "43\n");
        });
        click(history, "ModiChitB");
    });
    EXPECT_EQ(loadReceipts(db, 1).back().head().NR, 43);
    EXPECT_EQ(nextCashReceipt(db, user).NR, 43);
}

TEST_F(ReceiptWindows, ALineWithoutDebitIsOfTheYear)
{
    setToday({2026, 12, 30});
    withoutAccount([&](TFFaraDebit& dialog) {
        type(dialog, "NUMEP", "POP ANA");
        addLine(dialog, "20");
        EXPECT_EQ(clerk.balloon(), "DataOperatiune: Data 30.12.2026 nu este in anul fiscal 2027!\n"
                                   "In acest program se opereaza numai cu date din 2027.");
        type(dialog, "DataOperatiune", "04.01.2027");
        addLine(dialog, "20");
        click(dialog, "MemoBut");
    });
    EXPECT_EQ(all<Chitante>().at(0).DATAI, QDate(2027, 1, 4));
}

TEST_F(ReceiptWindows, LinesWithoutDebitKeepTheirHolderButTakeTheFinalKindAndNumber)
{
    const auto payOut = [&](TFFaraDebit& dialog) {
        addLine(dialog, "100");
        type(dialog, "NUMEP", "POP ANA");
        choose(dialog, "TipOperatiune", "PLATA");
        ScrieSet(db, serverSection, "OP", "12"); // another computer took some meanwhile
        click(dialog, "MemoBut");
    };
    withoutAccount(payOut, {"POP ION"});
    EXPECT_THAT(clerk.said(), HasSubstr("Ordinul de plata a fost memorat!"));

    const Chitante line = all<Chitante>().at(0);
    EXPECT_EQ(std::tie(line.TIP, line.SERIA, line.NR, line.NUMEP, line.TOTAL),
              std::tuple("D", "", 12, "POP ION", 100));
    EXPECT_EQ(nextPaymentOrder(db), 13);
    EXPECT_EQ(nextCashReceipt(db, user).NR, 41);
}

} // namespace
} // namespace zumiro::test
