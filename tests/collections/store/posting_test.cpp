/*
 * Posts, changes and cancels receipts of a sample account through the store, then reads the tables
 * back. A test takes money with pay, or builds a Posting with postingOf when it has to alter or
 * delay it before postReceipt. Receipt lines, the rows saved in UndelSold, UndelDat and
 * UndelDebit, and the counters are checked together, because a posting writes them together and a
 * refusal must leave them as they were. Cancelling uses up the saved rows and goes from the latest
 * posted receipt back to the first.
 */
#include "collections/rules/cash_book/cash_register.h"
#include "collections/store/cash_book/cash_book.h"
#include "collections/store/receipts.h"
#include "collections/store/statement/statements.h"
#include "core/store/maintenance.h"
#include "tests/collections/sample_accounts.h"

namespace zumiro::test {
namespace {

// A new fixture is built for each test, so numbers start at AB 41 and account 1 starts unpaid. The
// members with initialisers are set before the constructor body runs, so start is ready when
// addAccount stores it.
struct Receipts : testing::Test, Office {
    Receipts()
    {
        setToday(UltimaZiAn()); // every day that the receipts bear has come
        openCashDesk(*this);
        addAccount(*this, start);
    }

    Account now() { return loadAccount(db, 1); }
    Receipt cancel(const Receipt& receipt) { return cancelReceipt(db, receipt.head().IDCHIT, user); }

    // A reference into the session, so a test that assigns to it changes the user that pay posts
    // as.
    TUtilizator& user = session.UtilizatorCurent;
    // Two taxes owe 200 (with a bonus of 20) and 60, two owe nothing, two fees owe 30 and 9, and
    // one debit owes 70. The lists given to pay follow the same order: taxes, then fees, then
    // debits.
    const Account start =
        accountWith({{.SUMA = 200, .REST = 200, .REDUC = 20}, {.SUMA = 60, .REST = 60}, {}, {}},
                    {{.DOCJUS = "PV 3", .SUMA = 30, .SUMA2 = 30}, {.SUMA = 9, .SUMA2 = 9}},
                    {{.DOCJUS = "Act 1", .SUMAINI = 70, .SUMAC = 70}});
};

TEST_F(Receipts, ACashReceiptTakesOneNumberForAllItsLines)
{
    // 180 settles the first tax, since 200 less the bonus of 20 is 180; 10 goes to the second tax
    // and 30 to the first fee, which makes three lines.
    pay(*this, {{180, 10}, {30}});

    const std::vector<Chitante> lines = all<Chitante>();
    ASSERT_EQ(lines.size(), 3u);
    // The values follow the order in which Chitante declares its fields, so a field added or moved
    // there shifts them. The amounts near the end read 200 owed, 20 of bonus and 180 paid.
    const Chitante first = {1,
                            1,
                            1,
                            "AB",
                            41,
                            march15,
                            "VALEA MARE",
                            "101",
                            impozitCladiri,
                            {},
                            {},
                            "POP ION",
                            "1800101221144",
                            "Morii",
                            "nr. 5",
                            "F",
                            "POP ION",
                            "ADMIN",
                            user.LEGIT,
                            0,
                            0,
                            0,
                            200,
                            0,
                            20,
                            180,
                            "C"};
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(std::tie(lines[2].NR, lines[2].GRUPA, lines[2].DENUM, lines[2].TOTAL),
              std::tuple(41, "Paza", "PV 3", 30));
    EXPECT_EQ(nextCashReceipt(db, user).NR, 42);
    // All four taxes are saved for a later cancellation, even those that owe nothing, but of the
    // fees only the one that was paid, and no debit.
    EXPECT_EQ(all<UndelSold>().size(), 4u);
    EXPECT_EQ(all<UndelDat>().size(), 1u);
    EXPECT_EQ(all<UndelDebit>().size(), 0u);
    // The second tax still owes 60 - 10 = 50, and the second fee and the debit are untouched; the
    // first tax and the first fee are down to 0.
    EXPECT_EQ(CalcGrilePlata(now(), march15, settings).total(), 50 + 9 + 70);
}

/// A receipt without its series cannot be told from another cashier's receipt of that number.
TEST_F(Receipts, ACashierWithoutASeriesPostsNoReceipt)
{
    // The cashier's counters are kept in the settings under the user's name, as ADMIN's are, so a
    // user MARIA finds no series there.
    user = {.NUME = "MARIA", .GRAD = Grad::Casier};
    // The whole message is compared here, while FailsWith is given parts of messages elsewhere.
    // ADD_FAILURE reports a posting that goes through.
    try {
        pay(*this, {{50}});
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Casierul MARIA nu are serie de chitante!\nNu s-a operat nimic: "
                                   "administratorul trebuie sa-i completeze seria la utilizatori.");
    }
    EXPECT_EQ(now(), start);
    EXPECT_THAT(all<Chitante>(), testing::IsEmpty());
}

TEST_F(Receipts, APaymentTakenElsewhereIsNotOverwritten)
{
    // The 50 is worked out on a REST of 200, and then another payment changes the account. Storing
    // the stale result would leave a REST of 150 and lose the 70 paid in between.
    const Posting stale = postingOf(now(), {{50}}, march15);
    pay(*this, {{70}});
    EXPECT_THROW(postReceipt(db, stale, user), AccountChanged);
    EXPECT_EQ(now().balances[0].REST, 130);
    EXPECT_EQ(all<Chitante>().size(), 1u);
    EXPECT_EQ(nextCashReceipt(db, user).NR, 42);
}

TEST_F(Receipts, ARefusedPostingLeavesNoTrace)
{
    // Another taxpayer already holds AB 41, the number that the desk would give next.
    add(Chitante{.IDCHIT = 90, .IDGOS = 7, .SERIA = "AB", .NR = 41, .ROL = "555"});
    EXPECT_THAT([&] { pay(*this, {{50}}); }, FailsWith("Mai exista chitanta aceasta la  ROL 555 !"));

    // In the card series the taken AB 41 does not matter; this time it is the payer's name ANULAT
    // that is refused.
    Posting byCard = postingOf(now(), {{50}}, march15);
    byCard.bankSeries = cardSeries;
    byCard.PLATNUME = "ANULAT";
    EXPECT_THAT([&] { postReceipt(db, byCard, user); }, FailsWith("ANULAT"));

    EXPECT_EQ(now(), start);
    EXPECT_EQ(all<UndelSold>().size(), 0u);
    // The key counter still stands at 1, so a refused posting uses up no receipt key either.
    EXPECT_EQ(CitesteContor(db, serverSection, "IDCHIT"), 1);
}

TEST_F(Receipts, ANumberIsUsedOnceInItsSeries)
{
    // AB 50 has a receipt of roll 555, AB 41 one without a roll number, and the cashier is at AB 60.
    add(Chitante{.IDCHIT = 90, .IDGOS = 7, .SERIA = "AB", .NR = 50, .ROL = "555"},
        Chitante{.IDCHIT = 91, .IDGOS = -1, .SERIA = "AB", .NR = 41, .ROL = " "});
    // The counter holds the next number to give, so the receipt below becomes AB 60.
    ScrieSet(db, "ADMIN", "CHIT", "60");
    const Id own = pay(*this, {{50}}).head().IDCHIT;
    const ReceiptHolder holder{.NUMEP = "VOICU ILIE", .PLATNUME = "VOICU ILIE"};
    // Both kinds ask for the same number 41: it is refused for a cash receipt, because series AB
    // has it, and accepted for a payment order.
    const auto withoutDebit = [&](const QString& TIP) {
        postWithoutDebit(db, {TIP, 41, holder, {{holder, march15, "Paza", {}, 20}}}, user);
    };
    const struct {
        const char* what;
        std::function<void()> operation;
        /// Empty when it is done.
        std::string problem;
    } cases[] = {
        {"a receipt changed to a number taken",
         [&] {
             changeReceiptHeader(db, own, march15, {"AB", 50});
         },
         "Mai exista chitanta aceasta la  ROL 555 !"},
        {"or to one that is free",
         [&] {
             changeReceiptHeader(db, own, march15, {"AB", 61});
         },
         ""},
        {"and back to its own",
         [&] {
             // The receipt is AB 61 itself by now. The search for a duplicate has to leave out the
             // receipt being changed, or a header saved with its number unchanged would be
             // refused.
             changeReceiptHeader(db, own, march15, {"AB", 61});
         },
         ""},
        {"the cashier's counter mended back to 41", [&] { ScrieSet(db, "ADMIN", "CHIT", "41"); }, ""},
        {"a cash receipt without debit", [&] { withoutDebit(cashReceipt); }, "la  ROL FARA !"},
        {"a payment order without debit numbers its own kind", [&] { withoutDebit(paymentOrder); }, ""},
        {"the desk", [&] { pay(*this, {{50}}); }, "la  ROL FARA !"},
    };
    // The cases share one database and depend on their order: the third needs the number set by
    // the second, and the desk is refused only because the counter was set back to 41.
    for (const auto& c : cases) {
        if (c.problem.empty())
            EXPECT_NO_THROW(c.operation()) << c.what;
        else
            EXPECT_THAT(c.operation, FailsWith(c.problem)) << c.what;
    }
    EXPECT_EQ(loadReceipts(db, 1).back().head().NR, 61);
    EXPECT_EQ(nextCashReceipt(db, user).NR, 41) << "a refused receipt takes no number";
}

TEST_F(Receipts, AReceiptBelongsToTheYear)
{
    const QDate lastOf2026(2026, 12, 30);
    const Id printed = pay(*this, {{20}}, {2027, 1, 11}).head().IDCHIT;
    // A receipt dated before the year would raise what is carried into 11 January, and one of that
    // day its takings, so this pair shows whether a refused receipt reached the register.
    const auto registerOf11January = [&] {
        const CashDay day = cashDay(loadCashRegister(db).rows, {2027, 1, 11}, {});
        return std::pair(day.previous, day.INCASAT);
    };
    const auto before = registerOf11January();
    // Works the payment out for one day and stamps it with another, so postReceipt has to check
    // the posting's own DATAI and cannot rely on the day of the calculation.
    const auto dated = [&](QDate worked, QDate DATAI) {
        Posting posting = postingOf(now(), {{180}}, worked);
        posting.DATAI = DATAI;
        postReceipt(db, posting, user);
    };
    const ReceiptHolder holder{.NUMEP = "VOICU ILIE", .PLATNUME = "VOICU ILIE"};
    const std::string refused = "Data 30.12.2026 nu este in anul fiscal 2027!";
    const struct {
        const char* what;
        std::function<void()> operation;
        std::string problem;
    } cases[] = {
        {"the desk on 30.12.2026, with the bonus of 20", [&] { dated(lastOf2026, lastOf2026); }, refused},
        {"worked out in the year, dated before it", [&] { dated(march15, lastOf2026); }, refused},
        {"dated after it",
         [&] {
             dated(march15, {2028, 1, 3});
         },
         "Data 03.01.2028 nu este"},
        {"without debit",
         [&] {
             postWithoutDebit(db, {cashReceipt, {}, holder, {{holder, lastOf2026, "Paza", {}, 9}}}, user);
         },
         refused},
        {"a printed receipt moved back",
         [&] {
             changeReceiptHeader(db, printed, lastOf2026, {"AB", 41});
         },
         refused},
    };
    for (const auto& c : cases)
        EXPECT_THAT(c.operation, FailsWith(c.problem)) << c.what;
    EXPECT_EQ(registerOf11January(), before);
    EXPECT_EQ(all<Chitante>().size(), 1u);

    // Both ends of the year are accepted. The fixture's today is the last day, so the move to it
    // below is not refused as a day to come.
    dated(PrimaZiAn(), PrimaZiAn());
    changeReceiptHeader(db, printed, UltimaZiAn(), {"AB", 41});
    EXPECT_EQ(all<Chitante>().size(), 2u) << "the first and the last day are the year's";
}

TEST_F(Receipts, AReceiptOrACashEntryBearsADayThatHasCome)
{
    const ReceiptHolder holder{.NUMEP = "VOICU ILIE", .PLATNUME = "VOICU ILIE"};
    const QDate january11(2027, 1, 11);
    setToday(january11);
    // This receipt and the cash entry below are what NewDate and CashEntryMoved change later, so a
    // refused move has a stored date to leave alone.
    const Id printed = pay(*this, {{20}}, january11).head().IDCHIT;
    const RegCasa entry =
        addCashEntry(db, {.DATAI = january11, .DOCJUS = "DEPUNERE", .INCANUME = "ADMIN", .PLATIT = 70});
    enum class Kind { Desk, WithoutDebit, Transfer, NewDate, CashEntry, CashEntryMoved };
    // Works on a copy of the entry as first stored, so what is saved differs from it in the date
    // alone.
    const auto moved = [&](QDate day) {
        RegCasa changed = entry;
        changed.DATAI = day;
        return changed;
    };
    // Runs one kind of operation on the given day. The casts to void drop the different results,
    // so that all branches return nothing.
    const auto post = [&](Kind kind, QDate day) {
        switch (kind) {
        case Kind::Desk: return void(pay(*this, {{1}}, day));
        case Kind::WithoutDebit:
        case Kind::Transfer: {
            const QString& TIP = kind == Kind::WithoutDebit ? cashReceipt : bankPayment;
            return void(postWithoutDebit(db, {TIP, {}, holder, {{holder, day, "Paza", {}, 9}}}, user));
        }
        case Kind::NewDate: return changeReceiptHeader(db, printed, day, {"AB", 41});
        case Kind::CashEntry:
            return void(
                addCashEntry(db, {.DATAI = day, .DOCJUS = "PLUS", .INCANUME = "ADMIN", .INCASAT = 5}));
        case Kind::CashEntryMoved: return changeCashEntry(db, moved(day));
        }
    };
    const auto stored = [&] { return all<Chitante>().size() + all<RegCasa>().size(); };
    // An operation that adds pays on a single row, so it stores one line or entry; a change of
    // date stores none.
    const auto adds = [](Kind kind) {
        return kind == Kind::NewDate || kind == Kind::CashEntryMoved ? 0u : 1u;
    };
    const struct {
        const char* what;
        QDate today;
        Kind kind;
        QDate DATAI;
        /// Empty when it is stored.
        std::string problem;
    } cases[] = {
        {"the desk on 11.01 dated 20.12, with the penalties of eleven months more",
         january11,
         Kind::Desk,
         {2027, 12, 20},
         "Data 20.12.2027 nu a venit inca: azi este 11.01.2027!\n"},
        {"tomorrow", january11, Kind::Desk, {2027, 1, 12}, "Data 12.01.2027 nu a venit inca"},
        {"a cash receipt without debit", january11, Kind::WithoutDebit, {2027, 1, 12}, "nu a venit inca"},
        {"a transfer without debit", january11, Kind::Transfer, {2027, 1, 12}, "nu a venit inca"},
        {"a printed receipt moved ahead", january11, Kind::NewDate, {2027, 1, 12}, "nu a venit inca"},
        {"before the year, its first day",
         {2026, 12, 30},
         Kind::Desk,
         PrimaZiAn(),
         "Data 01.01.2027 nu a venit inca: azi este 30.12.2026!"},
        {"before the year, a receipt without debit",
         {2026, 12, 30},
         Kind::WithoutDebit,
         PrimaZiAn(),
         "nu a venit inca"},
        // Every later day's balance would carry cash entered for a day to come.
        {"a cash-register entry on 20.01, on 11.01",
         january11,
         Kind::CashEntry,
         {2027, 1, 20},
         "Data 20.01.2027 nu a venit inca: azi este 11.01.2027!\n"},
        {"a cash-register entry moved to tomorrow",
         january11,
         Kind::CashEntryMoved,
         {2027, 1, 12},
         "nu a venit inca"},
        {"a cash-register entry of 2026",
         january11,
         Kind::CashEntry,
         {2026, 12, 31},
         "nu este in anul fiscal 2027"},
        // The windows ask the cashier about an earlier day; what she confirmed is stored.
        {"six days back", january11, Kind::Desk, {2027, 1, 5}, ""},
        {"without debit, six days back", january11, Kind::WithoutDebit, {2027, 1, 5}, ""},
        {"today", january11, Kind::Desk, january11, ""},
        {"a cash-register entry, six days back", january11, Kind::CashEntry, {2027, 1, 5}, ""},
        {"a cash-register entry moved six days back", january11, Kind::CashEntryMoved, {2027, 1, 5}, ""},
        {"moved to the last day, on it", UltimaZiAn(), Kind::NewDate, UltimaZiAn(), ""},
        {"after the year, its last day", {2028, 1, 10}, Kind::Desk, UltimaZiAn(), ""},
    };
    for (const auto& c : cases) {
        // Today is set anew for each case, since some run before the year, on 30.12.2026, and one
        // after it, on 10.01.2028.
        setToday(c.today);
        const std::size_t before = stored();
        if (c.problem.empty()) {
            EXPECT_NO_THROW(post(c.kind, c.DATAI)) << c.what;
            EXPECT_EQ(stored(), before + adds(c.kind)) << c.what;
        } else {
            EXPECT_THAT([&] { post(c.kind, c.DATAI); }, FailsWith(c.problem)) << c.what;
            EXPECT_EQ(stored(), before) << c.what;
        }
    }
    const std::vector<Chitante> lines = all<Chitante>();
    EXPECT_EQ(std::ranges::find(lines, printed, &Chitante::IDCHIT)->DATAI, UltimaZiAn()) << "moved once only";
    EXPECT_EQ(all<RegCasa>().front(), moved({2027, 1, 5})) << "moved back only";
}

TEST_F(Receipts, AreCancelledInReverseOrderWhateverTheirDates)
{
    // The 230 is spread over a tax, a fee and a debit, so that cancelling has each kind of row to
    // restore.
    const Receipt first = pay(*this, {{180}, {30}, {20}});
    const Receipt second = pay(*this, {{0, 25}});
    // Dated 05.01, the second receipt now comes before the first one of 15.03 in loadReceipts.
    // Cancelling must still follow the order of posting, because the second receipt was worked out
    // on the account as the first had left it.
    changeReceiptHeader(db, second.head().IDCHIT, {2027, 1, 5}, {"AB", 7});
    EXPECT_EQ(loadReceipts(db, 1).back().head().IDCHIT, first.head().IDCHIT);
    EXPECT_THAT([&] { cancel(first); }, FailsWith("decat ultima chitanta"));

    cancel(second);
    cancel(first);
    EXPECT_THAT([&] { cancel(first); }, FailsWith("deja anulata"));
    EXPECT_EQ(now(), start) << "with the bonus to be had again";
    // The saved rows go once they are used, while the cancelled receipts stay in the list with a
    // total of 0.
    EXPECT_EQ(all<UndelSold>().size() + all<UndelDat>().size() + all<UndelDebit>().size(), 0u);
    for (const Receipt& receipt : loadReceipts(db, 1))
        EXPECT_TRUE(receipt.isCancelled() && receipt.total() == 0);

    // Deleting takes the receipt off the account's list, but loadCancelledReceipts still gives its
    // number, its date and the 180 + 30 + 20 that it was issued for.
    deleteCancelledReceipt(db, first.head().IDCHIT);
    EXPECT_EQ(loadReceipts(db, 1).size(), 1u);
    const Receipt kept = loadCancelledReceipts(db).back();
    EXPECT_EQ(kept.DOCJUS(), "Chit.AB nr.41 / 15.03.2027");
    EXPECT_EQ(kept.total(), 230);
}

TEST_F(Receipts, ABonusPaidFromTheCreditIsOnTheReceiptForAllToSee)
{
    // A credit of 95 from last year pays a tax of 100 by the deadline, less its bonus of 10, while the
    // taxpayer pays a fee.
    constexpr Id IDGOS = 2;
    const Account credited = accountWith({{.SUMA = 100, .REST = 100, .REDUC = 10, .DEPOZ = 95, .DEPOZI = 95}},
                                         {{.DOCJUS = "PV 4", .SUMA = 30, .SUMA2 = 30}}, {}, IDGOS);
    addAccount(*this, credited);
    // The statement takes the year's tax of 100 from this row. loadAccount does not count it among
    // the fees, or the comparison with credited below would fail.
    add(Datorii{.IDDAT = 99, .IDGOS = IDGOS, .DINDATA = {2027, 1, 1}, .GRUPA = impozitCladiri, .SUMA2 = 100});
    // Nothing is typed for the tax: its credit covers the 100 - 10 = 90 that is due, and 5 of the
    // 95 remain.
    const Receipt receipt = pay(*this, {{}, {30}}, march15, IDGOS);

    ASSERT_EQ(receipt.lines.size(), 2u);
    // The line adds up to no money paid in, 100 - 90 - 10 = 0, yet it has to be on the receipt
    // because it grants a bonus.
    EXPECT_EQ(ReceiptParts::of(receipt.lines[0]),
              (ReceiptParts{.DEPOZIT = -90, .CURENT = 100, .REDUCERE = 10}));
    EXPECT_EQ(receipt.lines[0].TOTAL, 0);
    EXPECT_EQ(receipt.total(), 30);
    const Account paid = loadAccount(db, IDGOS);
    EXPECT_EQ(std::pair(paid.balances[0].REST, paid.balances[0].DEPOZ), std::pair(Lei(0), Lei(95 - 90)));
    EXPECT_EQ(paid.bonusesGranted, QStringList{impozitCladiri});

    // Loads the statement again at each call. The last line of the tax's section holds its closing
    // balance, and a balance below 0 is a credit.
    const auto statementOfTax = [&] { return loadStatement(db, IDGOS).sections.front().lines.back(); };
    // The bonus counts as a debit of -10, which takes the balance from 5 owed (100 - 95) to a
    // credit of 5, the same 5 that is left in DEPOZ.
    EXPECT_EQ(statementOfTax().DEBIT, -10);
    EXPECT_EQ(statementOfTax().SOLD, -95 + 100 - 10) << "what the credit kept";

    cancel(receipt);
    EXPECT_EQ(loadAccount(db, IDGOS), credited) << "with the bonus to be had again";
    EXPECT_EQ(statementOfTax().SOLD, -95 + 100);
}

TEST_F(Receipts, CancellingKeepsALaterAssessment)
{
    const Receipt receipt = pay(*this, {{100}, {10}, {20}});
    Account expected = start;
    // The edits are written once and applied both to the stored rows and to the expected account,
    // so the two cannot drift apart.
    const auto reassess = [](SoldCalc& tax) {
        for (Lei* column :
             {&tax.SUMA, &tax.REST, &tax.REDUC, &tax.DATOR, &tax.DATORI, &tax.MAJOR, &tax.MAJORI})
            *column += 50;
    };
    const auto editFee = [](Datorii& fee) {
        for (Lei* column : {&fee.SUMA, &fee.SUMA2, &fee.REST, &fee.RESTINI, &fee.REDUC})
            *column += 5;
    };
    const auto editDebit = [](Debit& debit) {
        debit.SUMAINI -= 8;
        debit.SUMAC -= 8;
    };
    WriteTransaction tx(db);
    tx.update<SoldCalc>("IDRES", 10, reassess);
    tx.update<Datorii>("IDDAT", 10, editFee);
    tx.update<Debit>("IDDEB", 10, editDebit);
    tx.commit();
    reassess(expected.balances[0]);
    editFee(expected.fees[0]);
    editDebit(expected.debits[0]);

    // Cancelling has to give back what the receipt took, not copy the saved row over the edited
    // one. The debit goes 70 - 20 - 8 = 42, then 42 + 20 = 62, which is 70 - 8; a copy would bring
    // back 70 and lose the assessment.
    cancel(receipt);
    EXPECT_EQ(now(), expected);
}

TEST_F(Receipts, CancellingLeavesAloneARowThatTookTheKeyOfOneItSaved)
{
    // Every kind of row that the receipt saved is deleted, and the next start hands out keys again.
    const Receipt receipt = pay(*this, {{180}, {0, 9}, {70}});
    // With a debit 9 of another account in the table, the highest key left after debit 10 is
    // deleted is 9, so the reset counter gives 10 again.
    add(Debit{.IDDEB = 9, .IDGOS = 2});
    // Row 13 is the fourth tax, saved although nothing was paid on it; fee 11 and debit 10 were
    // both paid. The deletion is committed before resetIdCounters so that it finds these keys
    // free.
    WriteTransaction deleting(db);
    deleting.remove<SoldCalc>("IDRES", 13);
    deleting.remove<Datorii>("IDDAT", 11);
    deleting.remove<Debit>("IDDEB", 10);
    deleting.commit();
    resetIdCounters(db);

    // UrmatorulID hands out 13, 11 and 10 again, inside the transaction that inserts the new rows.
    WriteTransaction adding(db);
    const SoldCalc tax{
        .IDRES = UrmatorulID(adding, "IDRES"), .IDGOS = 1, .GRUPA = impozitTransport, .SUMA = 120};
    const Datorii fee{.IDDAT = UrmatorulID(adding, "IDDAT"), .IDGOS = 1, .GRUPA = "Paza", .SUMA = 40};
    const Debit debit{
        .IDDEB = UrmatorulID(adding, "IDDEB"), .IDGOS = 1, .GRUPA = impozitCladiri, .SUMAC = 25};
    adding.insert(tax);
    adding.insert(fee);
    adding.insert(debit);
    adding.commit();

    // The keys saved with the receipt now belong to other rows. Matching by key alone would give
    // the 70 back to the new debit and turn its 25 into 95.
    cancel(receipt);
    const Account after = now();
    EXPECT_EQ(after.balances.back(), tax);
    EXPECT_EQ(after.fees.back(), fee);
    EXPECT_EQ(after.debits.back(), debit);
}

} // namespace
} // namespace zumiro::test
