/*
 * Computes land taxes by multiplying the area in each column by its rate and adding up the
 * columns. The key functions name the setting of each rate, and LandRates reads them all once in
 * its constructor, so a later change of the settings needs a new object.
 */
#include "register/rules/land_tax.h"

namespace zumiro {
namespace {

QString classification(const Settings& settings, const QString& zone, const QString& rank, int column)
{
    const QString number = QString::number(column + 1);
    return settings.text(zone + number) + ' ' + settings.text(rank + number);
}

Lei exactTax(const std::array<Fixed, 6>& areas, const std::array<Fraction, 6>& rates)
{
    // The sum stays an exact fraction and is rounded once, so no rounding errors add up from
    // column to column.
    Fraction tax;
    for (std::size_t column = 0; column < areas.size(); ++column) {
        if (areas[column] != 0)
            tax += areas[column] * rates[column];
    }
    return Rotunjeste(tax);
}

} // namespace

QString extravilanKey(int category, int column)
{
    // Both indexes count from 0: category 0 in column 2 is "EC1ZC".
    return QString("EC%1Z%2").arg(category + 1).arg(QChar('A' + column));
}

QString yardKey(int column)
{
    return QString("ICC") + QChar('A' + column);
}

QString intravilanKey(int category, int column)
{
    // The last digit is the column: category 0 in column 2 is "IA13".
    return QString("IA%1%2").arg(category + 1).arg(column + 1);
}

QString extravilanClassification(const Settings& settings, int column)
{
    return classification(settings, "TEZ", "TER", column);
}

QString intravilanClassification(const Settings& settings, int column)
{
    return classification(settings, "TIZ", "TIR", column);
}

LandRates::LandRates(const Settings& settings)
{
    for (int category = 0; category < std::ssize(extravilan_); ++category) {
        for (int column = 0; column < std::ssize(extravilan_[category]); ++column)
            extravilan_[category][column] = settings.number(extravilanKey(category, column));
    }
    // One loop over the columns fills both tables, so they need the same number of columns.
    for (int column = 0; column < std::ssize(yards_); ++column) {
        yards_[column] = settings.exact(yardKey(column));
        for (int category = 0; category < std::ssize(intravilan_); ++category)
            intravilan_[category][column] = settings.exact(intravilanKey(category, column));
    }
}

Lei LandRates::extravilanTax(const Pag1& land, int category) const
{
    // Sums in Lei with rates read by number(), unlike the taxes below, which use exact() rates and
    // exactTax; the two ways are not interchangeable.
    Lei tax;
    for (std::size_t column = 0; column < land.L[category].size(); ++column) {
        if (land.L[category][column] != 0)
            tax += land.L[category][column] * extravilan_[category][column];
    }
    return tax.rounded();
}

Lei LandRates::yardTax(const Pag4& land) const
{
    return exactTax(land.CC, yards_);
}

Lei LandRates::intravilanTax(const Pag4& land, int category) const
{
    return exactTax(land.AL[category], intravilan_[category]);
}

} // namespace zumiro
