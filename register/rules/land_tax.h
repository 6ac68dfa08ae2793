#pragma once

#include "core/rules/rows.h"
#include "core/rules/settings.h"

namespace zumiro {

// A land rate and the field of the register that it applies to bear one name. Indexes count from 0.

/// "EC1ZA" to "EC11ZE"
QString extravilanKey(int category, int column);
/// "ICCA" to "ICCF"
QString yardKey(int column);
/// "IA11" to "IA86"
QString intravilanKey(int category, int column);

/// The zone and the rank that a column of the land pages stands for: "A I".
QString extravilanClassification(const Settings& settings, int column);
QString intravilanClassification(const Settings& settings, int column);

/// The land rates, looked up once for any number of taxpayers. Each tax is that of one category
/// over all its classifications, in whole lei, before any exemption.
class LandRates {
public:
    explicit LandRates(const Settings& settings);

    Lei extravilanTax(const Pag1& land, int category) const;
    Lei yardTax(const Pag4& land) const;
    Lei intravilanTax(const Pag4& land, int category) const;

private:
    std::array<std::array<Fixed, 5>, 11> extravilan_;
    std::array<Fraction, 6> yards_;
    std::array<std::array<Fraction, 6>, 8> intravilan_;
};

} // namespace zumiro
