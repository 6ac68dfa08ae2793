#pragma once

#include "core/rules/settings.h"
#include "register/rules/property.h"

#include <QStringList>

// A taxpayer's property in the words of the fiscal certificate.

namespace zumiro {

struct PropertyTexts {
    /// One entry for each category in each zone: yards, other land inside the built-up area, land outside it.
    QStringList land;
    /// Those still owned.
    QStringList buildings;
    QStringList vehicles;
    /// What a certificate can be asked for: first everything, then each piece of land, building and
    /// vehicle, sold ones too.
    QStringList choices;
};

PropertyTexts describeProperty(Property property, bool naturalPerson, const Settings& settings);

} // namespace zumiro
