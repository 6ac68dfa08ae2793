#pragma once

#include "collections/store/cash_book/cash_book.h"
#include "collections/store/receipts.h"
#include "tests/collections/sample_accounts.h"

namespace zumiro::test {

/// Posts every kind of receipt on 15 March, as the desk does:
///
///     ADMIN  AB 41     roll 101   323  cash: arrears 100, penalties 10 + 3, tax 200, bonus 20; Paza 30
///     MARIA  CS 2      roll 102   400  cash, a legal person
///     ADMIN  card      roll 103    60
///     ADMIN  AB 42     roll 103    15  cash, cancelled
///     ADMIN  note 7    roll 104     0  a credit of 40 to arrears 39 and penalty 1
///     ADMIN  order 3   roll 105   -25  a refund
///     ADMIN  AB 43     no debit    12  cash
///     ADMIN  transfer  no debit     9
///     ADMIN  order 1   no debit   100  paid out
///
/// ADMIN also enters 5 taken and 70 paid by hand. The day before, MARIA took 1000 on CS 1.
inline void postSampleDay(Office& office)
{
    const TUtilizator admin = office.session.UtilizatorCurent, maria{.NUME = "MARIA", .GRAD = Grad::Casier};
    office.setToday(march15);
    office.settings.set("PrimariaLab", "COMUNA VALEA MARE");
    office.settings.set("ContabilLab", "IONESCU ANA");
    openCashDesk(office);
    ScrieSet(office.db, "MARIA", "SERIA", "CS");

    Account firm = accountWith({{.SUMA = 500, .REST = 500}}, {}, {}, 2);
    firm.taxpayer.NUMEP = "AGRO SRL";
    firm.taxpayer.TIP = "JURIDICA";
    for (const Account& account : {
             accountWith({{.SUMA = 200, .REST = 200, .REDUC = 20, .DATOR = 100, .MAJOR = 10}},
                         {{.SUMA = 30}}),
             firm,
             accountWith({{.SUMA = 100, .REST = 100}}, {}, {}, 3),
             accountWith({{.DEPOZ = 50}, {.DATOR = 100}}, {}, {}, 4),
             accountWith({{.DEPOZ = 100}}, {}, {}, 5),
         })
        addAccount(office, account);

    const auto atDesk = [&](const TUtilizator& user, Id IDGOS, const Typed& typed, int NR = 0,
                            const QString& bankSeries = {}) {
        Posting posting = postingOf(loadAccount(office.db, IDGOS), typed, march15, office.settings);
        posting.NR = NR;
        posting.bankSeries = bankSeries;
        setAccountCodes(posting.allocation, office.all<CODCL>(), isNaturalPerson(posting.account.taxpayer));
        return postReceipt(office.db, posting, user).head().IDCHIT;
    };
    const auto noDebit = [&](const TUtilizator& user, const QString& TIP, Lei amount, QDate day = march15) {
        const ReceiptHolder holder{.NUMEP = "VOICU ILIE", .PLATNUME = "VOICU ILIE"};
        postWithoutDebit(office.db, {TIP, {}, holder, {{holder, day, "Paza", {}, amount}}}, user);
    };
    noDebit(maria, cashReceipt, 1000, march15.addDays(-1));
    atDesk(admin, 1, {{293}, {30}});
    atDesk(maria, 2, {{400}});
    atDesk(admin, 3, {{60}}, 0, cardSeries);
    cancelReceipt(office.db, atDesk(admin, 3, {{15}}), admin);
    atDesk(admin, 4, {{-40, 40}}, 7);
    atDesk(admin, 5, {{-25}}, 3);
    noDebit(admin, cashReceipt, 12);
    noDebit(admin, bankPayment, 9);
    noDebit(admin, paymentOrder, 100);

    addCashEntry(office.db,
                 {.DATAI = march15, .DOCJUS = "DEPUNERE", .NR = 8, .INCANUME = "ADMIN", .PLATIT = 70});
    addCashEntry(office.db, {.DATAI = march15, .DOCJUS = "PLUS DE CASA", .INCANUME = "ADMIN", .INCASAT = 5});
}

} // namespace zumiro::test
