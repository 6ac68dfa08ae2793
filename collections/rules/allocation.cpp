#include "collections/rules/allocation.h"

#include "collections/rules/tax_payment.h"
#include "core/rules/taxes.h"
#include "platform/base/error.h"

namespace zumiro {

namespace {

QString kindOf(const AmountsDue& grids)
{
    Lei in;
    Lei out;
    const auto add = [&](const auto& rows) {
        for (const auto& row : rows)
            (row.ACHITAT > 0 ? in : out) += row.ACHITAT.abs();
    };
    add(grids.Ti);
    add(grids.Tt);
    add(grids.Td);

    if (in == 0 && out == 0)
        throw Error("Nu aveti nimic operat!");
    if (in == 0)
        return paymentOrder;
    if (out == 0)
        return cashReceipt;
    if (in != out)
        throw Error("Nota contabila nu se inchide cu 0!");
    return compensationNote;
}

/// Money leaves a row only out of its credit, which the desk shows as a negative total to pay. What
/// went beyond it would be paid out and owed again at once.
template <class Row>
void requireCredit(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        if (row.ACHITAT >= 0 || row.ACHITAT >= row.DEPLATA)
            continue;
        QString name = row.GRUPA;
        if constexpr (!std::is_same_v<Row, TaxDue>) {
            if (!row.DOCJUS.isEmpty())
                name += " (" + row.DOCJUS + ")";
        }
        throw Error("La " + name + " plusul este de " + std::max<Lei>(-row.DEPLATA, 0).toString() +
                    " lei!\nNu puteti restitui sau compensa " + (-row.ACHITAT).toString() + " lei.");
    }
}

/// Setting a decrease document against a tax lowers the tax, and so the bonus that goes with it.
/// Moving money from one levy to another earns none, and a note earns no bonus where the desk would
/// grant none: after the first deadline, to a company without it, on a tax that has none or had it.
Lei compensationBonus(const TaxDue& tax, const AmountsDue& grids, const Settings& settings)
{
    if (tax.RED1 <= 0 ||
        std::ranges::all_of(grids.Td, [](const DebitDue& debit) { return debit.ACHITAT == 0; }))
        return 0;
    return std::max<Lei>(Rotunjeste(settings.exact("RedTE") * (tax.SUMA - tax.ACHITAT) / 100), 0);
}

/// Arrears first. A fee has no credit of its own: what is overpaid shows as a negative SUMA. What
/// either column already holds in credit pays the other without a line, so that no part is negative.
ReceiptParts payFee(Datorii& fee, Lei amount, bool compensation)
{
    const Lei beyondArrears = amount - fee.REST;
    if (beyondArrears >= 0 && amount > 0) {
        const Lei arrears = std::max<Lei>(fee.REST, 0);
        const Lei current = std::clamp<Lei>(fee.SUMA + std::min<Lei>(fee.REST, 0), 0, amount - arrears);
        fee.SUMA -= beyondArrears;
        fee.REST = 0;
        return {.RESTANTA = arrears, .DEPOZIT = amount - arrears - current, .CURENT = current};
    }
    if (beyondArrears >= 0) {
        const Lei current = beyondArrears > 0 ? std::min(beyondArrears, fee.SUMA) : 0;
        fee.SUMA -= beyondArrears;
        return {
            .RESTANTA = std::exchange(fee.REST, 0), .DEPOZIT = beyondArrears - current, .CURENT = current};
    }

    if (amount < 0 && compensation && fee.REST <= 0) {
        fee.SUMA -= beyondArrears;
        fee.REST = 0;
    } else {
        fee.REST -= amount;
    }
    if (amount > 0)
        return {.RESTANTA = amount};
    return fee.REDUC >= 1 ? ReceiptParts{.REDUCERE = -amount} : ReceiptParts{.CURENT = amount};
}

/// A debit that bears no penalty gets the whole amount.
ReceiptParts payDebit(Debit& debit, Lei amount, Lei penalty)
{
    Lei current = amount;
    if (amount >= debit.SUMAC + penalty)
        current = amount - penalty;
    else if (amount > 0 && penalty > 0)
        current = shortShares(amount, {debit.SUMAC, penalty})[0];
    debit.SUMAC -= current;
    return {.CURENT = current, .MAJOR = amount - current};
}

/// Taxes come before fees and debits, so a merged line that has a tax in it starts with the tax.
void addLine(Allocation& allocation, AllocatedLine line)
{
    const auto same = std::ranges::find_if(allocation.lines, [&](const AllocatedLine& other) {
        return other.GRUPA == line.GRUPA && other.DENUM == line.DENUM;
    });
    if (allocation.TIP == compensationNote || same == allocation.lines.end()) {
        allocation.lines.push_back(std::move(line));
        return;
    }
    same->parts += line.parts;
}

} // namespace

Lei Allocation::total() const
{
    return sumOf(lines, [](const AllocatedLine& line) { return line.parts.total(); });
}

Allocation allocate(const Account& account, const AmountsDue& grids, QDate date, const Settings& settings)
{
    requireFiscalYear(date);
    // The taxpayer's indicator spares penalties whether or not the setting shows it, as on the desk: what
    // the desk asks for is what the receipt settles.
    Allocation result{.TIP = kindOf(grids), .noPenalties = account.noPenalties()};
    requireCredit(grids.Ti);
    requireCredit(grids.Tt);
    requireCredit(grids.Td);
    const bool compensation = result.TIP == compensationNote;

    for (const TaxDue& tax : grids.Ti) {
        const Lei bonus =
            compensation && tax.ACHITAT > 0 ? compensationBonus(tax, grids, settings) : tax.RED1;
        const TaxPaymentTerms terms{date, bonus, result.noPenalties};
        for (const ReceiptParts& parts : payTax(result.balances.emplace_back(tax), tax.ACHITAT, terms))
            addLine(result, {.GRUPA = tax.GRUPA, .parts = parts, .IDRES = tax.IDRES});
    }
    for (const FeeDue& fee : grids.Tt) {
        if (fee.ACHITAT == 0)
            continue;
        const ReceiptParts parts = payFee(result.fees.emplace_back(fee), fee.ACHITAT, compensation);
        addLine(result, {.GRUPA = fee.GRUPA, .DENUM = fee.DOCJUS, .parts = parts});
    }
    for (const DebitDue& debit : grids.Td) {
        if (debit.ACHITAT == 0)
            continue;
        const ReceiptParts parts =
            payDebit(result.debits.emplace_back(debit), debit.ACHITAT, result.noPenalties ? 0 : debit.MAJOR);
        addLine(result, {.GRUPA = debit.GRUPA, .DENUM = debit.DOCJUS, .parts = parts});
    }

    std::ranges::stable_sort(result.lines, {},
                             [](const AllocatedLine& line) { return std::tie(line.DENUM, line.GRUPA); });
    return result;
}

void setAccountCodes(Allocation& allocation, std::span<const CODCL> levies, bool naturalPerson)
{
    for (AllocatedLine& line : allocation.lines)
        line.CODCLAS = CodClasificare(levies, line.GRUPA, naturalPerson);
}

void requireTotal(const ReceiptParts& parts, Lei total)
{
    if (parts.total() != total) {
        throw Error("Suma totala incasata trebuie sa fie " + total.toString() + "!\nAcum aveti suma " +
                    parts.total().toString() + ". Mai studiati problema...");
    }
}

void splitLine(Allocation& allocation, std::size_t line, const ReceiptParts& parts)
{
    AllocatedLine& edited = allocation.lines.at(line);
    requireTotal(parts, edited.parts.total());
    if (allocation.noPenalties && (parts.MAJOREST != 0 || parts.MAJOR != 0))
        throw Error("Contribuabilul nu plateste majorari!");
    ReceiptParts change = parts;
    change -= std::exchange(edited.parts, parts);

    // What the allocation moved without a line, as the credit set against the debts, stays moved.
    const auto balance = std::ranges::find(allocation.balances, edited.IDRES, &SoldCalc::IDRES);
    if (edited.IDRES != 0 && balance != allocation.balances.end())
        creditPayment(*balance, change);
}

} // namespace zumiro
