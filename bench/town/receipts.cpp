/*
 * Plays a year of payments for a generated town and writes it in a single transaction. The levies
 * get their budget accounts first, because CashYear copies them when it is built. Visits are then
 * handled by date: a payment changes the account kept in memory, so a later visit starts from what
 * the earlier one left. Receipt lines and undo rows are inserted along the way, while balances and
 * counters are stored once at the end.
 */
#include "bench/town/town.h"
#include "collections/rules/undo.h"
#include "collections/rules/without_debit.h"
#include "collections/store/accounts.h"
#include "core/rules/taxes.h"
#include "core/store/settings_file.h"

namespace zumiro::sample {

namespace {

// The number in next is the first one not yet used, and it is stored that way when the year ends.
struct Cashier {
    TUtilizator user;
    ReceiptNumber next;
};

/// A year at the cash desks. Payments follow the real rules, but are written all at once.
class CashYear {
public:
    CashYear(Session& session, WriteTransaction& tx)
        : tx_(tx), settings_(session.settings), levies_(tx.all<CODCL>())
    {
        const TownAccounts town = loadTownAccounts(tx, {"CNP", "STRADA", "ADRESA"});
        for (const Gospodar& taxpayer : town.taxpayers)
            accounts_.push_back(town.of(taxpayer));
    }

    void run()
    {
        for (const auto& [day, account] : visits()) {
            visit(accounts_[account], day);
            if (dice_.percent(2))
                feeOfAStranger(day);
        }
        for (const Account& account : accounts_)
            storeBalances(tx_, account);
        ScrieContor(tx_, serverSection, "IDCHIT", nextId_);
        ScrieContor(tx_, serverSection, "IDANUL", nextId_);
        for (const Cashier& cashier : cashiers_) {
            ScrieSet(tx_, cashier.user.NUME, "SERIA", cashier.next.SERIA);
            ScrieContor(tx_, cashier.user.NUME, "CHIT", cashier.next.NR);
        }
    }

private:
    /// Most come for the bonus, some again for the second deadline, and some never.
    std::vector<std::pair<QDate, std::size_t>> visits()
    {
        std::vector<std::pair<QDate, std::size_t>> visits;
        for (std::size_t account = 0; account < accounts_.size(); ++account) {
            // The three ranges of days do not overlap, so an account never comes twice on one day.
            if (dice_.percent(70))
                visits.emplace_back(PrimaZiAn().addDays(dice_.between(10, 89)), account);
            if (dice_.percent(35))
                visits.emplace_back(PrimaZiAn().addDays(dice_.between(90, 230)), account);
            if (dice_.percent(55))
                visits.emplace_back(PrimaZiAn().addDays(dice_.between(231, 317)), account);
        }
        // Pairs sort by date first, so ids and receipt numbers rise with the days.
        std::ranges::sort(visits);
        return visits;
    }

    void visit(Account& account, QDate day)
    {
        AmountsDue grids = CalcGrilePlata(account, day, settings_);
        // Leaving here uses up no id and no receipt number.
        if (!typeAmounts(grids))
            return;
        Posting posting{
            account, allocate(account, grids, day, settings_), {}, nextId_, day, account.taxpayer.NUMEP};
        setAccountCodes(posting.allocation, levies_, isNaturalPerson(account.taxpayer));
        if (posting.allocation.TIP == cashReceipt && dice_.percent(20))
            posting.bankSeries = dice_.pick(std::array{transferSeries, cardSeries, portalSeries});

        Cashier& cashier = cashiers_[dice_.between(0, 2)];
        // The keys copy the cashier's number before it moves on. A payment that is no cash receipt
        // leaves that number for the next one that is.
        const ReceiptKeys keys{nextId_, nextId_, cashier.next};
        ++nextId_;
        cashier.next.NR += posting.isCashReceipt() ? 1 : 0;
        std::vector<Chitante> lines = receiptLines(posting, keys, cashier.user);

        // A cancelled receipt uses up its id but leaves the account as it was. The copy is made
        // before the lines are marked.
        if (dice_.percent(1)) {
            tx_.insert(cancelledCopy({lines}));
            std::ranges::for_each(lines, markCancelled);
        } else {
            const UndoSnapshot snapshot = snapshotOf(posting, keys.IDANUL);
            tx_.insert(snapshot.balances);
            tx_.insert(snapshot.fees);
            tx_.insert(snapshot.debits);
            account = accountAfter(posting);
        }
        tx_.insert(lines);
    }

    /// Tells whether there was anything to pay.
    bool typeAmounts(AmountsDue& grids)
    {
        const auto credit = std::ranges::find_if(grids.Ti, [](const TaxDue& tax) { return tax.DEPLATA < 0; });
        // The credit is spent on the largest amount due. With -40 and 120, the paid amounts become
        // -40 and 40. They add up to zero, so this path returns true without looking at the sum.
        if (credit != grids.Ti.end() && dice_.percent(30)) {
            credit->ACHITAT = credit->DEPLATA;
            TaxDue& largest = *std::ranges::max_element(grids.Ti, {}, &TaxDue::DEPLATA);
            if (largest.DEPLATA > 0)
                largest.ACHITAT = -credit->DEPLATA;
            return true;
        }

        const int percent = dice_.pick(std::array{100, 100, 100, 50, 50, 30});
        const auto pay = [&](auto& rows) {
            for (auto& row : rows) {
                // Of 240 due, a payer at 30 percent gives 72, or 82 with the extra 10.
                if (row.DEPLATA > 0 && dice_.percent(90))
                    row.ACHITAT = (row.DEPLATA * percent / 100).rounded() + (dice_.percent(3) ? 10 : 0);
            }
        };
        pay(grids.Ti);
        pay(grids.Tt);
        pay(grids.Td);
        return grids.SumaAchitata() > 0;
    }

    void feeOfAStranger(QDate day)
    {
        Cashier& cashier = cashiers_[dice_.between(0, 2)];
        const ReceiptHolder holder{.NUMEP = "VOICU ILIE", .ADRESA = "Bucuresti", .PLATNUME = "VOICU ILIE"};
        const LineWithoutDebit fee{holder, day, GrupeImpozite.back(), "copii", dice_.between(5, 60)};
        Chitante line = receiptLines({cashReceipt, {}, holder, {fee}}, levies_, cashier.user).front();
        // receiptLines gets no keys here, so the id and number come from the counters that visit()
        // also uses.
        line.IDCHIT = nextId_++;
        line.SERIA = cashier.next.SERIA;
        line.NR = cashier.next.NR++;
        tx_.insert(line);
    }

    WriteTransaction& tx_;
    const Settings& settings_;
    const std::vector<CODCL> levies_;
    std::vector<Account> accounts_;
    // A draw added or removed changes all the draws after it, and so the rest of the year.
    Dice dice_{6};
    Id nextId_ = 1;
    Cashier cashiers_[3] = {
        {{.NUME = "ADMIN", .LEGIT = "1"}, {"ADM", 1}},
        {{.NUME = "MARIA", .LEGIT = "14"}, {"CSA", 1}},
        {{.NUME = "ELENA", .LEGIT = "27"}, {"CSB", 1}},
    };
};

} // namespace

void addReceipts(Session& session)
{
    WriteTransaction tx(session.db);
    // The desk takes no money on a levy without its budget accounts.
    tx.updateAll<CODCL>([](CODCL& levy) {
        // IDCOD 7 gives 21.07.02.07.01 here, and 21.07.02.07.02 below, where the last digit is
        // replaced.
        levy.CODCLF = QString("21.07.02.%1.01").arg(levy.IDCOD, 2, 10, QChar('0'));
        levy.CODCLJ = levy.CODCLF.chopped(1) + '2';
    });
    CashYear(session, tx).run();
    tx.commit();
}

} // namespace zumiro::sample
