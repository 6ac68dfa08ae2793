/*
 * Turns an operation with no assessed debt into rows of Chitante, one for each line typed. Each
 * line is made out to its own holder if that passes the checks, and otherwise to the operation's,
 * which is not checked again here and so has to be right beforehand.
 */
#include "collections/rules/without_debit.h"

#include "core/rules/codes.h"
#include "core/rules/personal_code.h"
#include "core/rules/taxes.h"

namespace zumiro {

std::optional<HolderProblem> problemOf(const ReceiptHolder& holder)
{
    if (holder.NUMEP.isEmpty())
        return HolderProblem::NoName;
    // An empty code passes. A natural person's must be a valid CNP; other holders may give a CNP
    // or a CUI.
    if (!holder.CNP.isEmpty() && !isValidCnp(holder.CNP) &&
        (holder.naturalPerson || !VerificaCUI(holder.CNP)))
        return HolderProblem::WrongCode;
    if (holder.PLATNUME.isEmpty())
        return HolderProblem::NoPayer;
    if (isReservedPayer(holder.PLATNUME))
        return HolderProblem::ReservedPayer;
    return {};
}

std::vector<Chitante> receiptLines(const OperationWithoutDebit& operation, std::span<const CODCL> levies,
                                   const TUtilizator& cashier)
{
    std::vector<Chitante> rows;
    for (const LineWithoutDebit& line : operation.lines) {
        // The holder is replaced whole, so that name, code, CODCLAS and TIPF agree within a row.
        const ReceiptHolder& holder = problemOf(line.holder) ? operation.holder : line.holder;
        // The amount stays positive on a payout too; the cash book turns it negative on reading.
        rows.push_back({
            .IDGOS = withoutDebit,
            .IDANUL = withoutDebit,
            .DATAI = line.DATAI,
            .GRUPA = line.GRUPA,
            .DENUM = line.DENUM,
            .CODCLAS = CodClasificare(levies, line.GRUPA, holder.naturalPerson),
            .NUMEP = holder.NUMEP,
            .CNP = holder.CNP,
            .STRADA = holder.STRADA,
            .ADRESA = holder.ADRESA,
            .TIPF = holder.naturalPerson ? "F" : "J",
            .PLATNUME = holder.PLATNUME,
            .INCANUME = cashier.NUME,
            .LEGITIMA = cashier.LEGIT,
            .CURENT = line.amount,
            .TOTAL = line.amount,
            .TIP = operation.TIP,
        });
    }
    return rows;
}

} // namespace zumiro
