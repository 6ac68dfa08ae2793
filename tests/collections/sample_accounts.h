#pragma once

#include "collections/store/accounts.h"
#include "collections/store/posting.h"
#include "core/rules/taxes.h"
#include "core/store/settings_file.h"
#include "tests/support/office.h"
#include "tests/support/printers.h"

#include <map>

namespace zumiro {

inline void PrintTo(const ReceiptParts& parts, std::ostream* out)
{
    *out << "{RESTANTA " << parts.RESTANTA << ", MAJOREST " << parts.MAJOREST << ", DEPOZIT " << parts.DEPOZIT
         << ", CURENT " << parts.CURENT << ", MAJOR " << parts.MAJOR << ", REDUCERE " << parts.REDUCERE
         << '}';
}

namespace test {

// A day before the first deadline, one between the two, and one after both.
inline const QDate march15(2027, 3, 15);
inline const QDate june15(2027, 6, 15);
inline const QDate october15(2027, 10, 15);

/// An account of a natural person with these balances, given to the four taxes in turn.
inline Account accountWith(std::vector<SoldCalc> balances, std::vector<Datorii> fees = {},
                           std::vector<Debit> debits = {}, Id IDGOS = 1)
{
    const Gospodar taxpayer = {
        IDGOS, "VALEA MARE", QString::number(100 + IDGOS), "POP ION", "1800101221144", "Morii", "nr. 5", {},
        2,     "FIZICA"};
    const auto number = [&](auto& rows, auto key, const QString& levy) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].IDGOS = IDGOS;
            rows[i].*key = IDGOS * 10 + Id(i);
            if (rows[i].GRUPA.isEmpty())
                rows[i].GRUPA = levy.isEmpty() ? GrupeImpozite.at(i) : levy;
        }
    };
    number(balances, &SoldCalc::IDRES, {});
    number(fees, &Datorii::IDDAT, "Paza");
    number(debits, &Debit::IDDEB, impozitCladiri);
    return {taxpayer, balances, fees, debits, {}};
}

/// What is typed on the first rows of the three grids.
struct Typed {
    std::vector<Lei> taxes;
    std::vector<Lei> fees;
    std::vector<Lei> debits;
};

/// The desk of the day, with those amounts typed.
inline AmountsDue typedGrids(const Account& account, const Typed& typed, QDate date,
                             const Settings& settings = {})
{
    AmountsDue grids = CalcGrilePlata(account, date, settings);
    const auto type = [](auto& rows, const std::vector<Lei>& amounts) {
        for (std::size_t i = 0; i < amounts.size(); ++i)
            rows.at(i).ACHITAT = amounts[i];
    };
    type(grids.Ti, typed.taxes);
    type(grids.Tt, typed.fees);
    type(grids.Td, typed.debits);
    return grids;
}

inline Posting postingOf(const Account& account, const Typed& typed, QDate date,
                         const Settings& settings = {})
{
    const AmountsDue grids = typedGrids(account, typed, date, settings);
    return {account, allocate(account, grids, date, settings), {}, 0, date, account.taxpayer.NUMEP};
}

/// A row of the desk: its grid (taxes, fees, debits) and its key.
using DeskRow = std::pair<int, Id>;

/// What the desk asks of each row, or what was typed there. A row that owes nothing is not on the desk.
inline std::map<DeskRow, Lei> byRow(const AmountsDue& grids, bool typed = false)
{
    std::map<DeskRow, Lei> rows;
    const auto add = [&](int grid, const auto& row, Id key) {
        rows[{grid, key}] = typed ? row.ACHITAT : row.DEPLATA;
    };
    for (const TaxDue& tax : grids.Ti)
        add(0, tax, tax.IDRES);
    for (const FeeDue& fee : grids.Tt)
        add(1, fee, fee.IDDAT);
    for (const DebitDue& debit : grids.Td)
        add(2, debit, debit.IDDEB);
    return rows;
}

/// Gives the office the levies' accounts, and ADMIN the receipt book "AB", at number 41.
inline void openCashDesk(Office& office)
{
    WriteTransaction tx(office.db);
    tx.createTable<CODCL>();
    for (int i = 0; i < 4; ++i)
        tx.insert(CODCL{i + 1, GrupeImpozite[i], QString("070%1.F").arg(i), QString("070%1.J").arg(i), "I"});
    tx.insert(CODCL{5, "Paza", "1802.F", "1802.J", "T"});
    ScrieSet(tx, "ADMIN", "SERIA", "AB");
    ScrieContor(tx, "ADMIN", "CHIT", 41);
    tx.commit();
}

inline void addAccount(Office& office, const Account& account)
{
    office.add(account.taxpayer, account.balances, account.fees, account.debits);
}

inline Receipt pay(Office& office, const Typed& typed, QDate date = march15, Id IDGOS = 1)
{
    return postReceipt(office.db, postingOf(loadAccount(office.db, IDGOS), typed, date, office.settings),
                       office.session.UtilizatorCurent);
}

} // namespace test
} // namespace zumiro
