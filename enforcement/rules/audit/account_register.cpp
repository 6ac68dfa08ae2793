#include "enforcement/rules/audit/account_register.h"

#include "collections/rules/receipt.h"
#include "core/rules/grouping.h"
#include "core/rules/taxes.h"
#include "enforcement/rules/closing_balance.h"
#include "enforcement/rules/list_lines.h"

#include <QHash>

#include <map>
#include <unordered_map>

namespace zumiro {

const std::array<MovementColumn, 17> movementColumns = {{
    {"LRAVANS", &AccountMovements::LRAVANS},
    {"LR", &AccountMovements::LR},
    {"LRMAJ", &AccountMovements::LRMAJ},
    {"DEBIT", &AccountMovements::DEBIT},
    {"BD", &AccountMovements::BD},
    {"BS", &AccountMovements::BS},
    {"INCDEB", &AccountMovements::INCDEB},
    {"INCBON", &AccountMovements::INCBON},
    {"INCLR", &AccountMovements::INCLR},
    {"INCMAJC", &AccountMovements::INCMAJC},
    {"INCMAJLR", &AccountMovements::INCMAJLR},
    {"INCFD", &AccountMovements::INCFD},
    {"INCNUM", &AccountMovements::INCNUM},
    {"SOLDDEB", &AccountMovements::SOLDDEB},
    {"SOLDMAJ", &AccountMovements::SOLDMAJ},
    {"SOLDAVANS", &AccountMovements::SOLDAVANS},
    {"SOLDLR", &AccountMovements::SOLDLR},
}};

namespace {

/// Arrears below nothing are an overpayment.
void finishArrears(AccountMovements& account)
{
    if (account.SOLDLR < 0)
        account.SOLDAVANS += std::exchange(account.SOLDLR, 0);
}

void addClosing(AccountMovements& line, const ClosingBalance& balance)
{
    line.SOLDLR += balance.SOLDLR;
    line.SOLDDEB += balance.SOLDDEB;
    line.SOLDMAJ += balance.SOLDMAJ;
    line.SOLDAVANS += balance.SOLDAVANS;
}

void addMovements(AccountMovements& sum, const AccountMovements& more)
{
    for (const MovementColumn& column : movementColumns)
        sum.*column.amount += more.*column.amount;
}

/// Whether the ledger keeps each taxpayer's accounts, or only what they add up to for each levy.
enum class Keeping { Accounts, LevySums };

/// Posts the rows of the books, one by one, to the accounts that they belong to.
class Ledger {
public:
    Ledger(std::span<const Gospodar> taxpayers, PersonType type, Keeping keeping)
        : type_(type), keeping_(keeping)
    {
        constexpr std::size_t usualLevies = 6;
        if (keeping == Keeping::Accounts)
            accounts_.reserve(taxpayers.size() * usualLevies);
        holders_.reserve(taxpayers.size());
        for (const Gospodar& taxpayer : taxpayers)
            holders_.try_emplace(taxpayer.IDGOS, &taxpayer,
                                 TaxpayerFilter{.type = type}.admitsType(taxpayer.TIP));
    }

    void post(const Datorii& fee);
    void post(const DebitedLine& row);
    void post(const SoldCalc& balance);
    void post(const ScVeterani& waived);
    void post(const Debit& document);
    void post(const PaidLine& line);
    void close(const TownAccounts& town, const Gospodar& taxpayer, QDate date);

    std::vector<TaxpayerLevyAccount> accounts() &&;
    std::map<QString, AccountMovements> sumsByLevy() &&;

private:
    static constexpr std::uint32_t none = -1;

    struct Holder {
        const Gospodar* taxpayer = nullptr;
        bool hasType = false;
        /// The holder's accounts form a chain through `next_`, the latest first.
        std::uint32_t latest = none;
    };

    /// Rows come mostly grouped by taxpayer, so the holder of the last one is kept at hand.
    Holder& holder(Id IDGOS)
    {
        if (!last_ || lastIDGOS_ != IDGOS) {
            last_ = &holders_[IDGOS];
            lastIDGOS_ = IDGOS;
        }
        return *last_;
    }
    /// A number for each levy, which the search of an account compares in place of its name.
    int levyOf(const QString& GRUPA)
    {
        if (lastLevy_ < 0 || GRUPA != lastLevyName_) {
            lastLevy_ = levyNumbers_.value(GRUPA, -1);
            if (lastLevy_ < 0)
                levyNumbers_.insert(GRUPA, lastLevy_ = int(levyNumbers_.size()));
            lastLevyName_ = GRUPA;
        }
        return lastLevy_;
    }
    /// Brings each account into its final form.
    void finish();
    bool covers(Id IDGOS) { return type_ == PersonType::Any || holder(IDGOS).hasType; }
    TaxpayerLevyAccount& account(Id IDGOS, const QString& GRUPA, const QString& rollWithoutFile = {});

    PersonType type_;
    Keeping keeping_;
    std::unordered_map<Id, Holder> holders_;
    Holder* last_ = nullptr;
    Id lastIDGOS_ = 0;
    std::uint32_t lastAccount_ = none;
    QHash<QString, int> levyNumbers_;
    int lastLevy_ = -1;
    QString lastLevyName_;
    /// All the accounts in one block, or with `LevySums` one sum for each levy, by its number. Beside them,
    /// small enough to stay in the cache while the accounts do not: the IDGOS and the levy of each, and the
    /// next account of its holder.
    std::vector<TaxpayerLevyAccount> accounts_;
    std::vector<Id> owners_;
    std::vector<int> levies_;
    std::vector<std::uint32_t> next_;
};

TaxpayerLevyAccount& Ledger::account(Id IDGOS, const QString& GRUPA, const QString& rollWithoutFile)
{
    if (keeping_ == Keeping::LevySums) {
        // A town's accounts are far too many for the cache, its levies few.
        const int levy = levyOf(GRUPA);
        if (levy == std::ssize(accounts_))
            accounts_.push_back(TaxpayerLevyAccount{{}, nullptr, {}, GRUPA});
        return accounts_[levy];
    }
    Holder& holder = this->holder(IDGOS);
    // The accounts of a taxpayer's file all bear the roll of the file.
    const bool ofFile = holder.taxpayer != nullptr;
    const QString& ROL = ofFile ? holder.taxpayer->ROL : rollWithoutFile;
    const int levy = levyOf(GRUPA);
    const auto isSought = [&](std::uint32_t at) {
        return levies_[at] == levy && (ofFile || accounts_[at].ROL == ROL);
    };
    // The lines of one levy tend to follow each other.
    if (lastAccount_ != none && owners_[lastAccount_] == IDGOS && isSought(lastAccount_))
        return accounts_[lastAccount_];
    for (std::uint32_t at = holder.latest; at != none; at = next_[at]) {
        if (isSought(at))
            return accounts_[lastAccount_ = at];
    }
    lastAccount_ = std::uint32_t(accounts_.size());
    next_.push_back(std::exchange(holder.latest, lastAccount_));
    owners_.push_back(IDGOS);
    levies_.push_back(levy);
    return accounts_.emplace_back(TaxpayerLevyAccount{{}, holder.taxpayer, ROL, GRUPA});
}

/// Only a fee comes here: what a tax brought into the year stands in its balance.
void Ledger::post(const Datorii& fee)
{
    if (const Lei opening = broughtForward(fee); opening != 0 && covers(fee.IDGOS)) {
        AccountMovements& line = account(fee.IDGOS, fee.GRUPA);
        (opening > 0 ? line.LR : line.LRAVANS) += opening;
    }
    post(DebitedLine::of(fee));
}

void Ledger::post(const DebitedLine& row)
{
    if (!covers(row.IDGOS))
        return;
    const auto line = [&]() -> AccountMovements& { return account(row.IDGOS, row.GRUPA); };
    if (row.DINDATA == PrimaZiAn())
        line().DEBIT += row.SUMA2;
    if (row.DINDATA > PrimaZiAn() && row.SUMA2 > 0)
        line().BD += row.SUMA2;
    if (row.DINDATA > PrimaZiAn() && row.REDUC > 0)
        line().BS -= row.REDUC;
}

void Ledger::post(const SoldCalc& balance)
{
    if (!covers(balance.IDGOS))
        return;
    AccountMovements& line = account(balance.IDGOS, balance.GRUPA);
    line.LRAVANS -= balance.DEPOZI;
    line.LR += balance.DATORI;
    line.LRMAJ += balance.MAJORI;
}

/// The assessed lines are net of exemptions, which the auditors want to see debited and then decreased.
void Ledger::post(const ScVeterani& waived)
{
    if (!covers(waived.IDGOS))
        return;
    const auto amounts = waivedTaxes(waived);
    for (std::size_t tax = 0; tax < std::size(amounts); ++tax) {
        AccountMovements& line = account(waived.IDGOS, GrupeImpozite[tax]);
        line.DEBIT += amounts[tax];
        line.BS -= amounts[tax];
    }
}

void Ledger::post(const Debit& document)
{
    if (!covers(document.IDGOS) || document.SUMAINI == 0)
        return;
    AccountMovements& line = account(document.IDGOS, document.GRUPA);
    (document.SUMAINI > 0 ? line.BD : line.BS) += document.SUMAINI;
}

/// A receipt goes by the type of person written on it, since it may have no taxpayer. Only cash and
/// bank receipts collect; a bonus settles the tax whatever the document that grants it.
void Ledger::post(const PaidLine& line)
{
    if (type_ != PersonType::Any && line.TIPF != (type_ == PersonType::Natural ? u"F" : u"J"))
        return;
    const Lei bonus = line.IDGOS == withoutDebit ? Lei() : grantedBonus(line.GRUPA, line.REDUCERE);
    if (line.TIP != cashReceipt && line.TIP != bankPayment) {
        if (bonus != 0)
            account(line.IDGOS, line.GRUPA, line.ROL).INCBON += bonus;
        return;
    }

    AccountMovements& paid = account(line.IDGOS, line.GRUPA, line.ROL);
    if (line.TIP == cashReceipt)
        paid.INCNUM += line.TOTAL;
    if (line.IDGOS == withoutDebit) {
        paid.INCFD += line.TOTAL;
        return;
    }
    paid.INCDEB += line.CURENT + line.DEPOZIT - line.REDUCERE;
    paid.INCBON += bonus;
    paid.INCLR += line.RESTANTA;
    paid.INCMAJC += line.MAJOR;
    paid.INCMAJLR += line.MAJOREST;
}

void Ledger::close(const TownAccounts& town, const Gospodar& taxpayer, QDate date)
{
    if (!covers(taxpayer.IDGOS))
        return;
    for (const QString& tax : std::span(GrupeImpozite).first<4>())
        account(taxpayer.IDGOS, tax);
    const std::vector<ClosingBalance> balances = closingBalances(town.of(taxpayer), date);
    if (keeping_ == Keeping::Accounts) {
        for (const ClosingBalance& balance : balances)
            addClosing(account(taxpayer.IDGOS, balance.GRUPA), balance);
        return;
    }
    // Each account is finished before it goes into the sum of its levy, as `finish` does.
    std::vector<std::pair<QString, AccountMovements>> own;
    for (const ClosingBalance& balance : balances) {
        auto found = std::ranges::find(own, balance.GRUPA, &std::pair<QString, AccountMovements>::first);
        if (found == own.end())
            found = own.insert(own.end(), {balance.GRUPA, {}});
        addClosing(found->second, balance);
    }
    for (auto& [GRUPA, closing] : own) {
        finishArrears(closing);
        addMovements(account(taxpayer.IDGOS, GRUPA), closing);
    }
}

void Ledger::finish()
{
    if (keeping_ == Keeping::Accounts)
        std::ranges::for_each(accounts_, finishArrears);
}

/// Those that have a levy. The accounts are many and wide, so they are put in order where they stand.
std::vector<TaxpayerLevyAccount> Ledger::accounts() &&
{
    finish();
    std::vector<std::size_t> order;
    order.reserve(accounts_.size());
    for (std::size_t at = 0; at < accounts_.size(); ++at) {
        if (!accounts_[at].GRUPA.isEmpty())
            order.push_back(at);
    }
    const std::size_t listed = order.size();
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        if (const int byRoll = accounts_[a].ROL.compare(accounts_[b].ROL); byRoll != 0)
            return byRoll < 0;
        return std::tie(owners_[a], accounts_[a].GRUPA) < std::tie(owners_[b], accounts_[b].GRUPA);
    });
    for (std::size_t at = 0; at < accounts_.size(); ++at) {
        if (accounts_[at].GRUPA.isEmpty())
            order.push_back(at);
    }

    permute(accounts_, std::move(order));
    accounts_.erase(accounts_.begin() + std::ptrdiff_t(listed), accounts_.end());
    return std::move(accounts_);
}

std::map<QString, AccountMovements> Ledger::sumsByLevy() &&
{
    finish();
    std::map<QString, AccountMovements> sums;
    AccountMovements* sum = nullptr;
    const QString* levy = nullptr;
    for (const TaxpayerLevyAccount& account : accounts_) {
        if (account.GRUPA.isEmpty())
            continue;
        if (!levy || *levy != account.GRUPA) {
            sum = &sums[account.GRUPA];
            levy = &account.GRUPA;
        }
        addMovements(*sum, account);
    }
    return sums;
}

Ledger postedLedger(const AccountBooks& books, PersonType type, QDate today, Progress& progress,
                    Keeping keeping)
{
    const TownAccounts& town = books.accounts;
    Ledger ledger(town.taxpayers, type, keeping);
    const auto post = [&](const auto& rows) {
        for (const auto& row : rows)
            ledger.post(row);
    };
    post(town.balances.all());
    post(town.fees.all());
    post(books.taxLines);
    post(books.waived);
    post(town.debits.all());
    post(books.receipts);

    for (const Gospodar& taxpayer : town.taxpayers) {
        ledger.close(town, taxpayer, std::min(today, UltimaZiAn()));
        progress.step();
    }
    return ledger;
}

QString budgetAccount(std::span<const CODCL> levies, const QString& GRUPA, PersonType type)
{
    return type == PersonType::Any ? "-" : summedLevyAccount(levies, GRUPA, type == PersonType::Natural);
}

} // namespace

DebitedLine DebitedLine::of(const Datorii& row)
{
    return {row.IDGOS, row.GRUPA, row.DINDATA, row.SUMA2, row.REDUC};
}

PaidLine PaidLine::of(const Chitante& row)
{
    return {row.IDGOS,    row.ROL,     row.GRUPA,  row.TIPF,  row.TIP,      row.RESTANTA,
            row.MAJOREST, row.DEPOZIT, row.CURENT, row.MAJOR, row.REDUCERE, row.TOTAL};
}

Lei broughtForward(const Datorii& row)
{
    if (!row.DINDATA.isValid() || row.DINDATA > PrimaZiAn())
        return 0;
    // A row of 1 January holds the year's own amount beside its arrears.
    return row.DINDATA == PrimaZiAn() ? row.RESTINI : row.RESTINI + row.SUMA2;
}

std::vector<TaxpayerLevyAccount> taxpayerAccounts(const AccountBooks& books, PersonType type, QDate today,
                                                  Progress& progress)
{
    return postedLedger(books, type, today, progress, Keeping::Accounts).accounts();
}

std::vector<LevyAccount> levyAccounts(const AccountBooks& books, PersonType type, QDate today,
                                      Progress& progress)
{
    std::vector<LevyAccount> lines;
    for (const auto& [GRUPA, sum] :
         postedLedger(books, type, today, progress, Keeping::LevySums).sumsByLevy())
        lines.push_back({sum, GRUPA, budgetAccount(books.levies, GRUPA, type)});
    return lines;
}

} // namespace zumiro
