#pragma once

#include "collections/rules/receipt.h"
#include "core/rules/tax_credit.h"
#include "core/rules/units.h"

#include <array>
#include <optional>

namespace zumiro {

struct TaxPaymentTerms {
    QDate date;
    /// Granted when the year's tax is paid off by the first deadline.
    Lei bonus;
    bool noPenalties = false;
};

/// Sets the tax's credit against its debts, which takes no receipt line, and then spends `amount` in
/// the order of the law: arrears with their penalties, each instalment with its own, the rest to the
/// credit. A negative amount comes out of the credit. Gives the steps, whose totals add up to `amount`.
std::vector<ReceiptParts> payTax(SoldCalc& balance, Lei amount, const TaxPaymentTerms& terms);

/// Spends the tax's credit in its order (`spendCredit`). A payment does this before it spends anything,
/// and what is due is worked out on what it leaves (`afterCredit`), so that paying what the desk shows
/// settles the tax. Gives the line of nothing paid that shows a bonus so earned.
std::optional<ReceiptParts> useCredit(SoldCalc& balance, Lei bonus, bool noPenalties);

/// Splits a payment that falls short of the parts owed by their ratio, rounded to four decimals; the
/// last part takes what the rounding leaves. Where that leu would put it below 0
/// or above what it owes, the leu moves to a part with room for it, so that no part is negative and none
/// pays more than is due: a debt that bears no penalty pays none.
template <std::size_t N>
std::array<Lei, N> shortShares(Lei amount, const Lei (&owed)[N])
{
    Lei whole;
    for (const Lei part : owed)
        whole += part;
    const Fixed ratio = amount / whole;
    std::array<Lei, N> shares{};
    Lei rest = amount;
    for (std::size_t i = 0; i + 1 < N; ++i)
        rest -= shares[i] = Rotunjeste(ratio * owed[i]);

    const Lei last = std::clamp<Lei>(rest, 0, std::max<Lei>(owed[N - 1], 0));
    Lei excess = rest - last;
    for (std::size_t i = 0; i + 1 < N && excess != 0; ++i) {
        const Lei room = excess > 0 ? std::max<Lei>(owed[i] - shares[i], 0) : -std::max<Lei>(shares[i], 0);
        const Lei moved = excess > 0 ? std::min(excess, room) : std::max(excess, room);
        shares[i] += moved;
        excess -= moved;
    }
    shares[N - 1] = last + excess;
    return shares;
}

/// Moves the balance by what was paid. What is overdrawn of the credit becomes unpaid tax, unless the
/// tax is exempt.
void creditPayment(SoldCalc& balance, const ReceiptParts& paid);

} // namespace zumiro
