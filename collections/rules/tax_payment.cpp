#include "collections/rules/tax_payment.h"

#include "core/rules/edition.h"
#include "core/rules/instalments.h"
#include "core/rules/penalties.h"
#include "core/rules/tax_credit.h"
#include "core/rules/taxes.h"

namespace zumiro {

namespace {

/// Money that moves from the credit to a debt of the same tax leaves the balance of the account as it
/// was, and takes no receipt line. A bonus lowers what is owed, so it takes one, of nothing paid:
/// whatever reads the receipts sees it as it sees the bonus of a payment by the deadline.
ReceiptParts bonusLine(Lei unpaid, Lei bonus)
{
    return {.DEPOZIT = bonus - unpaid, .CURENT = unpaid, .REDUCERE = bonus};
}

/// One amount on its way through one balance. Ratios have four decimals, as Fixed divides.
class TaxPayment {
public:
    TaxPayment(SoldCalc& balance, Lei amount, const TaxPaymentTerms& terms)
        : tax_(balance), left_(amount), terms_(terms)
    {
    }

    /// The credit settles the year's tax, at what the desk showed for it, before anything of it is paid
    /// out: the desk lets out only what is left, so it grants the bonus once, whichever column holds it.
    std::vector<ReceiptParts> run()
    {
        record(useCredit(tax_, terms_.bonus, terms_.noPenalties));
        if (left_ > 0 && tax_.DEPOZ <= 0) {
            payArrears();
            if (left_ > 0 && !isExempt(tax_) && tax_.REST > 0)
                payYear();
        }
        if (left_ != 0)
            step({.DEPOZIT = left_});
        return std::move(steps_);
    }

private:
    Lei carriedPenalties() const { return terms_.noPenalties ? 0 : tax_.MAJOR; }
    Lei penalty(Lei amount, QDate due) const
    {
        return CalcMajorari(terms_.noPenalties, amount, terms_.date, due);
    }

    /// A step of nothing, as the first instalment is when it was paid, takes no line.
    void step(const ReceiptParts& parts)
    {
        if (parts == ReceiptParts{})
            return;
        creditPayment(tax_, parts);
        left_ -= parts.total();
        steps_.push_back(parts);
    }

    /// A line of nothing paid, whose balance has moved already.
    void record(const std::optional<ReceiptParts>& line)
    {
        if (line)
            steps_.push_back(*line);
    }

    void payArrears()
    {
        const ReceiptParts owed = {.RESTANTA = tax_.DATOR,
                                   .MAJOREST = carriedPenalties(),
                                   .MAJOR = penalty(tax_.DATOR, PrimaZiAn().addDays(-1))};
        if (owed.total() <= 0)
            return;
        if (left_ >= owed.total())
            return step(owed);
        if (terms_.noPenalties)
            return step({.RESTANTA = left_});

        const auto [arrears, carried, late] = shortShares(left_, {owed.RESTANTA, owed.MAJOREST, owed.MAJOR});
        step({.RESTANTA = arrears, .MAJOREST = carried, .MAJOR = late});
    }

    void payYear()
    {
        const Instalments unpaid = unpaidInstalments(tax_.SUMA, tax_.REST);
        if (terms_.date <= Termen1(AnFiscal))
            payOnTime();
        else if (terms_.date <= Termen2(AnFiscal))
            payBetweenDeadlines(unpaid.first);
        else if (payLate(unpaid.first, Termen1(AnFiscal)) && unpaid.second != 0)
            payLate(unpaid.second, Termen2(AnFiscal));
    }

    void payOnTime()
    {
        const Lei surplus = left_ - (tax_.REST - terms_.bonus);
        if (surplus >= 0)
            step({.DEPOZIT = surplus, .CURENT = tax_.REST, .REDUCERE = terms_.bonus});
        else
            step({.CURENT = left_});
    }

    void payBetweenDeadlines(Lei firstInstalment)
    {
        const Lei late = penalty(firstInstalment, Termen1(AnFiscal));
        const Lei surplus = left_ - tax_.REST - late;
        if (surplus >= 0)
            step({.DEPOZIT = surplus, .CURENT = tax_.REST, .MAJOR = late});
        else
            payInPart(firstInstalment, late);
    }

    /// Tells whether the instalment was paid in full.
    bool payLate(Lei instalment, QDate deadline)
    {
        const Lei late = penalty(instalment, deadline);
        const bool inFull = left_ >= instalment + late;
        if (inFull)
            step({.CURENT = instalment, .MAJOR = late});
        else
            payInPart(instalment, late);
        return inFull;
    }

    /// Spends all that is left; the penalty gets its share of it, and never more than is due.
    void payInPart(Lei instalment, Lei late)
    {
        if (left_ >= instalment + late)
            return step({.CURENT = left_ - late, .MAJOR = late});
        const auto [toPenalty, current] = shortShares(left_, {late, instalment});
        step({.CURENT = current, .MAJOR = toPenalty});
    }

    SoldCalc& tax_;
    Lei left_;
    const TaxPaymentTerms& terms_;
    std::vector<ReceiptParts> steps_;
};

} // namespace

std::optional<ReceiptParts> useCredit(SoldCalc& balance, Lei bonus, bool noPenalties)
{
    const Lei unpaid = balance.REST;
    if (!spendCredit(balance, bonus, noPenalties) || bonus <= 0)
        return {};
    return bonusLine(unpaid, bonus);
}

std::vector<ReceiptParts> payTax(SoldCalc& balance, Lei amount, const TaxPaymentTerms& terms)
{
    return TaxPayment(balance, amount, terms).run();
}

void creditPayment(SoldCalc& balance, const ReceiptParts& paid)
{
    balance.DATOR -= paid.RESTANTA;
    balance.MAJOR -= paid.MAJOREST;
    balance.REST -= paid.CURENT;
    balance.DEPOZ += paid.DEPOZIT;
    if (paid.DEPOZIT < 0 && balance.DEPOZ < 0 && !isExempt(balance))
        balance.REST -= std::exchange(balance.DEPOZ, 0);
}

} // namespace zumiro
