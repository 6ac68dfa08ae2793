/*
 * Turns a confirmed payment into its two results: the account as it stands afterwards, and the
 * receipt rows to store. Both are worked out from the same Posting, which is left unchanged.
 */
#include "collections/rules/posting.h"

#include "core/rules/taxes.h"

namespace zumiro {

Account accountAfter(const Posting& posting)
{
    const Allocation& paid = posting.allocation;
    Account account = posting.account;
    // The balances are replaced as a whole, while fees and debits are replaced one by one, so
    // those the payment did not touch stay as they were.
    account.balances = paid.balances;
    // The allocation must have been made from this account: each fee, and each debit below, is
    // looked up by its id and written over in place.
    for (const Datorii& fee : paid.fees)
        *std::ranges::find(account.fees, fee.IDDAT, &Datorii::IDDAT) = fee;
    for (const Debit& debit : paid.debits)
        *std::ranges::find(account.debits, debit.IDDEB, &Debit::IDDEB) = debit;
    for (const AllocatedLine& line : paid.lines) {
        if (grantedBonus(line.GRUPA, line.parts.REDUCERE) != 0)
            account.bonusesGranted << line.GRUPA;
    }
    return account;
}

std::vector<Chitante> receiptLines(const Posting& posting, const ReceiptKeys& keys,
                                   const TUtilizator& cashier)
{
    const Gospodar& taxpayer = posting.account.taxpayer;
    const bool throughBank = !posting.bankSeries.isEmpty();
    // A cash receipt takes the number drawn from the counters. Other documents keep their own,
    // under the bank's series or, outside a bank, under " - ".
    const ReceiptNumber number = posting.isCashReceipt()
                                     ? keys.cash
                                     : ReceiptNumber{throughBank ? posting.bankSeries : " - ", posting.NR};
    // What all the lines have in common; the shared IDCHIT is what lets receiptsOf join them
    // again.
    const Chitante header = {
        .IDCHIT = keys.IDCHIT,
        .IDGOS = taxpayer.IDGOS,
        .IDANUL = keys.IDANUL,
        .SERIA = number.SERIA,
        .NR = number.NR,
        .DATAI = posting.DATAI,
        .SATUL = taxpayer.SATUL,
        .ROL = taxpayer.ROL,
        .NUMEP = taxpayer.NUMEP,
        .CNP = taxpayer.CNP,
        .STRADA = taxpayer.STRADA,
        .ADRESA = taxpayer.ADRESA,
        .TIPF = isNaturalPerson(taxpayer) ? "F" : "J",
        .PLATNUME = posting.PLATNUME,
        .INCANUME = cashier.NUME,
        .LEGITIMA = cashier.LEGIT,
        .TIP = throughBank ? bankPayment : posting.allocation.TIP,
    };

    std::vector<Chitante> lines;
    for (const AllocatedLine& allocated : posting.allocation.lines) {
        Chitante& line = lines.emplace_back(header);
        line.GRUPA = allocated.GRUPA;
        line.DENUM = allocated.DENUM;
        line.CODCLAS = allocated.CODCLAS;
        allocated.parts.writeTo(line);
    }
    return lines;
}

} // namespace zumiro
