/*
 * Recomputes one taxpayer's debts for the year from the property held, keeping what was already
 * paid. assessProperty takes the standing rows by value and lets an Assessor change them in place,
 * one kind of tax or fee after another. Most steps find or open a line, move its amounts by the
 * difference from the last assessment, and drop it if nothing is left on it; vehicle lines are
 * rebuilt together. The balances come last, since totalGroups adds up the finished lines and needs
 * the four balances that SolduriInitiale makes sure exist.
 */
#include "register/rules/assessment.h"

#include "core/rules/grouping.h"
#include "core/rules/taxes.h"
#include "register/rules/building_tax.h"
#include "register/rules/vehicle_tax.h"

#include <algorithm>

namespace zumiro {
namespace {

using namespace Qt::StringLiterals;

constexpr int denumLength = 50;

/// The four taxes in the order of the opening balances of Pag8.
const auto openingOrder = std::span(openingBalanceLevies).first<4>();

/// The law allows a bonus of a tenth at most, which rounding up could pass.
Lei lineBonus(Lei amount, Fixed percent)
{
    // At 10 percent, 16 lei give 1.6, which rounds to 2; as 20 is more than 16, the bonus drops to
    // 1.
    const Lei bonus = Rotunjeste(Fraction(amount) * percent / 100);
    return bonus * 10 > amount ? bonus - 1 : bonus;
}

// The bonus on a whole group, capped at a tenth rounded down. The group's SUMA is already lowered
// by payments, so it can be zero or negative, and then there is no bonus.
Lei groupBonus(Lei amount, Fixed percent)
{
    if (amount <= 0)
        return 0;
    return std::min(Rotunjeste(Fraction(amount) * percent / 100), (amount / 10).truncated());
}

/// SUMA differs from SUMA2 by what was paid or changed since the last assessment, and goes on doing so.
void setAmount(Datorii& line, Lei amount)
{
    // SUMA2 must still hold the old amount here. With 500 assessed and 200 paid, SUMA is 300; a
    // new amount of 600 adds 100, so SUMA becomes 400.
    line.SUMA += amount - line.SUMA2;
    line.SUMA2 = amount;
}

// SUMA counts beside SUMA2: a tax that fell to 0 after 200 was paid has SUMA -200, and dropping
// that line would lose the payment.
bool holdsNothing(const Datorii& line)
{
    return line.SUMA2 == 0 && line.RESTINI == 0 && line.REDUC == 0 && line.SUMA == 0 && line.REST == 0;
}

/// Moves the current arrears, penalties and credit by as much as their opening values move. Whichever
/// falls below zero has been paid or used in excess, and passes to the other side.
void setOpening(SoldCalc& balance, Lei arrears, Lei penalties, Lei credit)
{
    // If DATORI was 100 and DATOR is 20 after a payment of 80, lowering the arrears to 50 gives
    // DATOR -30, which becomes 30 of credit below.
    balance.DATOR += arrears - std::exchange(balance.DATORI, arrears);
    balance.MAJOR += penalties - std::exchange(balance.MAJORI, penalties);
    balance.DEPOZ += credit - std::exchange(balance.DEPOZI, credit);

    if (balance.DATOR < 0)
        balance.DEPOZ -= std::exchange(balance.DATOR, 0);
    if (balance.MAJOR < 0)
        balance.DEPOZ -= std::exchange(balance.MAJOR, 0);
    // Checked last, because the two steps above can raise DEPOZ and so cover its shortfall.
    if (balance.DEPOZ < 0)
        balance.DATOR -= std::exchange(balance.DEPOZ, 0);
}

/// One taxpayer's assessment, step by step.
struct Assessor {
    const Gospodar& taxpayer;
    const Property& property;
    const AssessmentRates& rates;
    AssessedDebts& debts;

    void LiniiExtravilan();
    void LinieCladiri();
    void LiniiIntravilan();
    void LiniiAuto();
    void LiniiAlte();
    void LiniiRestante();
    void SolduriInitiale();
    void totalGroups();

    /// A land or building tax before its exemption.
    struct Item {
        const QString& name;
        Lei tax;
        QString unit;
        Fixed quantity;
    };
    void assessItem(const QString& group, const Item& item, Fixed exemptPercent, Lei& waived);
    std::vector<Datorii> vehicleLines();

    Datorii newLine(const QString& group, const QString& name, QDate date) const;
    Datorii* findLine(const QString& group, const QString& name);
    Datorii& DeschideLinie(const QString& group, const QString& name, QDate dateIfNew);
    void InchideLinie(const Datorii& line);
    SoldCalc* findBalance(const QString& group);
};

Datorii Assessor::newLine(const QString& group, const QString& name, QDate date) const
{
    return {.IDGOS = taxpayer.IDGOS,
            .DINDATA = date,
            .SATUL = taxpayer.SATUL,
            .ROL = taxpayer.ROL,
            .GRUPA = group,
            .DENUM = name.left(denumLength),
            .TIP = u"A"_s};
}

// Compares the whole name with DENUM, which newLine cuts to denumLength, so names looked up here
// have to fit in it. Rows with another TIP are passed over. Returns null when there is no match.
Datorii* Assessor::findLine(const QString& group, const QString& name)
{
    const auto found = std::ranges::find_if(debts.lines, [&](const Datorii& line) {
        return line.DENUM == name && line.GRUPA == group && line.TIP == u"A";
    });
    return found == debts.lines.end() ? nullptr : &*found;
}

// The reference points into debts.lines and holds only until a line is added or erased, so callers
// finish one line before opening the next. dateIfNew has no effect on a line that exists.
Datorii& Assessor::DeschideLinie(const QString& group, const QString& name, QDate dateIfNew)
{
    Datorii* line = findLine(group, name);
    if (!line)
        return debts.lines.emplace_back(newLine(group, name, dateIfNew));
    line->SATUL = taxpayer.SATUL;
    return *line;
}

/// A line that owes nothing any more stays for as long as it records a payment.
void Assessor::InchideLinie(const Datorii& line)
{
    // The index comes from the address, so the argument has to be the element of debts.lines
    // itself, not a copy. Callers do this last, since erasing invalidates their reference.
    if (holdsNothing(line))
        debts.lines.erase(debts.lines.begin() + (&line - debts.lines.data()));
}

void Assessor::assessItem(const QString& group, const Item& item, Fixed exemptPercent, Lei& waived)
{
    // A tax of 0 still goes on when a line exists, because its old amount has to be taken back.
    if (item.tax == 0 && !findLine(group, item.name))
        return;
    // The exempt part loses its fraction: half of 101 lei waives 50 and charges 51.
    const Lei exempt = exemptPercent > 0 ? (Fraction(item.tax) * exemptPercent / 100).truncated() : 0;
    waived += exempt;
    const bool getsBonus = taxpayer.TIP != u"JURIDICA" || rates.settings.isOn(u"BonifPJ"_s);

    Datorii& line = DeschideLinie(group, item.name, PrimaZiAn());
    setAmount(line, item.tax - exempt);
    line.DINDATA = PrimaZiAn();
    line.UM = item.unit;
    line.CANT = item.quantity;
    line.SCUTIT = 0;
    line.REDUCP = getsBonus ? rates.bonusPercent(group) : 0;
    line.REDUC = lineBonus(line.SUMA2, line.REDUCP);
    InchideLinie(line);
}

void Assessor::LiniiExtravilan()
{
    const Pag1& land = property.extravilan;
    for (int i = 0; i < std::ssize(land.L); ++i) {
        const Item item = {extravilanLineNames[i], rates.land.extravilanTax(land, i), u"ha"_s,
                           sumOf(land.L[i], std::identity())};
        assessItem(impozitExtravilan, item, taxpayer.SCTE, debts.waived.SCTE);
    }
}

void Assessor::LinieCladiri()
{
    // All buildings share one line. Each IMPOZIT is already rounded, and the exemption applies to
    // their sum, not to each building.
    const Lei tax = sumOf(property.buildings, [&](const Pag2& building) {
        return CalcImpozitCladire(building, isNaturalPerson(taxpayer), rates.settings).IMPOZIT;
    });
    assessItem(impozitCladiri, {buildingsLineName, tax, u"buc"_s, property.buildings.size()}, taxpayer.SCCLAD,
               debts.waived.SCCLAD);
}

void Assessor::LiniiIntravilan()
{
    const Pag4& land = property.intravilan;
    const Item yards = {yardsLineName, rates.land.yardTax(land), u"mp"_s, sumOf(land.CC, std::identity())};
    assessItem(impozitIntravilan, yards, taxpayer.SCCC, debts.waived.SCCC);

    for (int i = 0; i < std::ssize(land.AL); ++i) {
        const Item item = {intravilanLineNames[i], rates.land.intravilanTax(land, i), u"ha"_s,
                           sumOf(land.AL[i], std::identity())};
        assessItem(impozitIntravilan, item, taxpayer.SCTI, debts.waived.SCTI);
    }
}

std::vector<Datorii> Assessor::vehicleLines()
{
    std::vector<Datorii> lines;
    for (const AutoDet& vehicle : property.vehicles) {
        const VehicleTax tax = CalcImpozitAuto(vehicle, rates.settings);
        if (tax.ImpozitDatorat <= 0)
            continue;
        if (vehicle.Scutit > 0)
            debts.waived.SCAUTO += tax.beforeExemption - tax.ImpozitDatorat;

        Datorii& line = lines.emplace_back(newLine(impozitTransport, vehicle.TipAuto, PrimaZiAn()));
        line.DENUM = line.DENUM.trimmed();
        setAmount(line, tax.ImpozitDatorat.rounded());
        line.UM = u"buc"_s;
        line.CANT = 1;
        line.REDUCP = rates.bonusPercent(impozitTransport);
        line.REDUC = lineBonus(tax.ImpozitDatorat, line.REDUCP);
    }
    // Truncated once, after the loop, so that the fractions waived on several vehicles add up
    // first.
    debts.waived.SCAUTO = debts.waived.SCAUTO.truncated();
    return lines;
}

/// Two vehicles may be of one type, so their lines cannot be told by name and are rebuilt as a whole.
void Assessor::LiniiAuto()
{
    const auto isVehicleLine = [](const Datorii& line) { return line.GRUPA == impozitTransport; };
    std::vector<Datorii> old;
    std::ranges::copy_if(debts.lines, std::back_inserter(old), isVehicleLine);
    const Lei change = sumOf(old, [](const Datorii& line) { return line.SUMA - line.SUMA2; });

    std::vector<Datorii> lines = vehicleLines();
    if (change != 0) {
        // With no taxed vehicle left, one line under an old name carries the payments. A change
        // other than 0 means that old is not empty, so front() is valid.
        if (lines.empty())
            lines.push_back(newLine(impozitTransport, old.front().DENUM, PrimaZiAn()));
        // Old lines of 100 unpaid and 200 with 150 paid give a change of -150. If the taxes stay
        // the same, the first line gets SUMA -50 and the group still totals 150.
        lines.front().SUMA += change;
    }

    // Keys are left out of the comparison, since rebuilt lines do not carry the old ones. On a
    // match the standing rows stay, with their keys and places.
    const bool unchanged = std::ranges::equal(old, lines, [](Datorii before, const Datorii& after) {
        before.IDDAT = after.IDDAT;
        return before == after;
    });
    if (unchanged)
        return;
    std::erase_if(debts.lines, isVehicleLine);
    std::ranges::move(lines, std::back_inserter(debts.lines));
}

void Assessor::LiniiAlte()
{
    for (std::size_t i = 0; i < otherFeeLineNames.size(); ++i) {
        if (property.otherFees.LIN[i] == 0 && !findLine(otherFeeLineNames[i], otherFeeLineNames[i]))
            continue;
        Datorii& line = DeschideLinie(otherFeeLineNames[i], otherFeeLineNames[i], PrimaZiAn());
        setAmount(line, (rates.otherFees[i] * property.otherFees.LIN[i]).rounded());
        line.DINDATA = PrimaZiAn();
        line.UM = u"buc"_s;
        line.CANT = property.otherFees.LIN[i];
        line.REDUCP = line.REDUC = line.SCUTIT = 0;
        InchideLinie(line);
    }
}

/// A fee of the year and its arrears share one line.
void Assessor::LiniiRestante()
{
    for (std::size_t i = 0; i < feeArrearsLineNames.size(); ++i) {
        // The first four entries of LIN belong to the taxes in openingOrder, and the fee arrears
        // follow them.
        const Lei arrears = property.opening.LIN[std::size(openingOrder) + i].rounded();
        if (arrears == 0 && !findLine(feeArrearsLineNames[i], feeArrearsLineNames[i]))
            continue;
        Datorii& line =
            DeschideLinie(feeArrearsLineNames[i], feeArrearsLineNames[i], PrimaZiAn().addDays(-1));
        // With RESTINI 80 and REST 30 after a payment of 50, arrears of 100 raise REST to 50.
        line.REST += arrears - std::exchange(line.RESTINI, arrears);
        line.UM = u" -"_s;
        line.CANT = arrears > 0 ? 1 : 0;
        InchideLinie(line);
    }
}

SoldCalc* Assessor::findBalance(const QString& group)
{
    const auto found = std::ranges::find(debts.balances, group, &SoldCalc::GRUPA);
    return found == debts.balances.end() ? nullptr : &*found;
}

void Assessor::SolduriInitiale()
{
    const Pag8& opening = property.opening;
    const bool noPenalties = rates.settings.FaraMajorari && taxpayer.NOTAX == u"DA";
    for (std::size_t i = 0; i < std::size(openingOrder); ++i) {
        SoldCalc* balance = findBalance(openingOrder[i]);
        if (!balance) {
            balance = &debts.balances.emplace_back(SoldCalc{.IDGOS = taxpayer.IDGOS,
                                                            .SATUL = taxpayer.SATUL,
                                                            .ROL = taxpayer.ROL,
                                                            .GRUPA = openingOrder[i],
                                                            .TIP = u"M"_s});
        }
        setOpening(*balance, opening.LIN[i].rounded(), noPenalties ? 0 : opening.PEN[i].rounded(),
                   opening.SOLD[i].rounded());
        // setOpening takes away only the opening penalties: from MAJORI 40 and MAJOR 55 it leaves
        // 15, which has to go too.
        if (noPenalties)
            balance->MAJOR = 0;
    }
}

void Assessor::totalGroups()
{
    for (const QString& group : openingOrder) {
        SoldCalc& balance = *findBalance(group);
        // Worked out before the totals are reset. With SUMA 500 and REST 200, 300 was paid; if the
        // lines now total 550, REST becomes 250.
        const Lei paid = balance.SUMA - balance.REST;
        balance.SUMA = balance.SCUTIRE = 0;
        for (const Datorii& line : debts.lines) {
            if (line.GRUPA == group) {
                balance.SUMA += line.SUMA;
                balance.SCUTIRE += line.SCUTIT;
            }
        }
        balance.REST = balance.SUMA - paid;
        balance.REDUC = groupBonus(balance.SUMA, rates.bonusPercent(group));
    }
}

} // namespace

AssessmentRates::AssessmentRates(const Settings& settings) : settings(settings), land(settings)
{
    requireAcceptedSettings(settings);
    for (std::size_t i = 0; i < otherFees.size(); ++i)
        otherFees[i] = settings.number("Alte" + QString::number(i + 1));
}

Fixed AssessmentRates::bonusPercent(const QString& GRUPA) const
{
    // The keys stand in the order of IndexGrupa, which counts from 1. isTax is asked first,
    // because other groups have no key here and get 0.
    static const QString keys[] = {"RedC", "RedTI", "RedTE", "RedA1"};
    return isTax(GRUPA) ? settings.number(keys[IndexGrupa(GRUPA) - 1]) : 0;
}

AssessedDebts assessProperty(const Gospodar& taxpayer, const Property& property, AssessedDebts standing,
                             const AssessmentRates& rates)
{
    // Started afresh, since the steps add to these sums and those of an earlier run would be
    // counted again.
    standing.waived = {.IDGOS = taxpayer.IDGOS};
    Assessor assessor = {taxpayer, property, rates, standing};
    assessor.LiniiExtravilan();
    assessor.LinieCladiri();
    assessor.LiniiIntravilan();
    assessor.LiniiAuto();
    assessor.LiniiAlte();
    assessor.LiniiRestante();
    assessor.SolduriInitiale();
    assessor.totalGroups();
    return standing;
}

} // namespace zumiro
