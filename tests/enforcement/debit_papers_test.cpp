/*
 * Puts one account through the desk's calculation, the payment note, the A11 balances and two
 * pivots, and expects the same total from each. `shownOn` gathers the totals in a `Shown`, which a
 * case compares as a whole, so a paper that disagrees appears beside the others in the failure
 * message. The overpayment list is the exception: it has a line only for an account in credit.
 */
#include "enforcement/rules/closing_balance.h"
#include "enforcement/rules/lists/pivots.h"
#include "enforcement/rules/procedure/payment_notes.h"
#include "tests/collections/sample_accounts.h"

// Whatever paper a taxpayer holds, paying what it says settles what the desk collects of a debit document.

namespace zumiro::test {
namespace {

/// What each paper shows the taxpayer owes.
struct Shown {
    Lei desk;
    Lei note;
    Lei noteLines;
    Lei accountAnnex;
    Lei toCollect;
    // Empty when the overpayment list has no line for the account, which differs from a line of 0.
    std::optional<Lei> overpaid;

    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by its name and argument type, so it must stay in the namespace of
// `Shown`.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "desk " << shown.desk << ", note " << shown.note << " in lines " << shown.noteLines << ", A11 "
         << shown.accountAnnex << ", to collect " << shown.toCollect << ", overpaid "
         << (shown.overpaid ? shown.overpaid->toString().toStdString() : "-");
}

Shown shownOn(const Account& account, QDate date)
{
    const TownAccounts town{.taxpayers = {account.taxpayer},
                            .balances = ByTaxpayer(account.balances),
                            .fees = ByTaxpayer(account.fees),
                            .debits = ByTaxpayer(account.debits)};
    Progress quiet;
    const PaymentNote note = paymentNote(account, date, {});
    // Overpaid and zero accounts are asked for too; otherwise a case in credit could leave no
    // first line to read.
    const LevyPivot toCollect = collectPivot(town, {.DataC = date, .SiPlusuri = true, .SiZero = true}, quiet);
    const LevyPivot overpaid = overpaymentPivot(town, date, quiet);
    // The note is taken twice, by its own total and by the sum of its lines, so that the printed
    // lines must add up to the printed total.
    return {
        .desk = CalcGrilePlata(account, date, {}).total(),
        .note = note.total,
        .noteLines =
            sumOf(note.lines, [](const NoteLine& line) { return line.REST + line.CURENT + line.PENAL; }),
        .accountAnnex =
            sumOf(closingBalances(account, date),
                  [](const ClosingBalance& b) { return b.SOLDLR + b.SOLDDEB + b.SOLDMAJ + b.SOLDAVANS; }),
        .toCollect = toCollect.lines.at(0).total(),
        .overpaid = overpaid.lines.empty() ? std::nullopt : std::optional(overpaid.lines[0].total()),
    };
}

TEST(DebitPapers, ShowWhatTheDeskCollects)
{
    // On 15 October a debit due from 30 April is 6 months late; the buildings tax of 200 is 7 % and 1 % late
    // on its instalments of 100.
    const QDate april30(2027, 4, 30);
    const Debit fee = {.CATEG = "Taxa", .DINDATA = {2027, 3, 10}, .PENDATA = april30, .SUMAC = 100};
    // The expected sums are written out by part: 200 + 7 + 1 for the tax and its penalties, then
    // 100 + 6 for the fee. With 400 in credit the fee still bears its 6, which leaves -294, while
    // the sale adds a bare 30 to -50.
    const struct {
        const char* what;
        SoldCalc balance;
        Debit debit;
        bool spared;
        Lei desk;
        std::optional<Lei> overpaid;
    } cases[] = {
        {"a fee on a tax bears 6 % of 100",
         {.SUMA = 200, .REST = 200},
         fee,
         false,
         200 + 7 + 1 + 100 + 6,
         {}},
        {"not for one spared penalties", {.SUMA = 200, .REST = 200}, fee, true, 200 + 100, {}},
        {"on a tax overpaid, from its PENDATA", {.DEPOZ = 400}, fee, false, -400 + 100 + 6, -400 + 100 + 6},
        {"a purchase as a fee",
         {},
         {.CATEG = "Cumparare", .PENDATA = april30, .SUMAC = 300},
         false,
         300 + 18,
         {}},
        {"a sale bears none",
         {.DEPOZ = 50},
         {.CATEG = "Vanzare", .PENDATA = april30, .SUMAC = 30},
         false,
         -20,
         -20},
    };
    for (const auto& c : cases) {
        Account account = accountWith({c.balance}, {}, {c.debit});
        account.taxpayer.NOTAX = c.spared ? "DA" : "";
        // Five papers must show the same amount, and the overpayment list only a negative one.
        const Shown expected{c.desk, c.desk, c.desk, c.desk, c.desk, c.overpaid};
        EXPECT_EQ(shownOn(account, october15), expected) << c.what;
    }
}

} // namespace
} // namespace zumiro::test
