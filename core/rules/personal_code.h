#pragma once

#include <QDate>
#include <QString>

// The personal numeric code (CNP): sex and century, birth date, county, serial number, control digit.

namespace zumiro {

/// Codes that begin with 3 or 4, of people born before 1900, are refused.
bool isValidCnp(const QString& code);

/// "masculin" or "feminin".
QString sexOfCnp(const QString& code);

/// No date when the code has no six digits for it; 01.01.1900 when they name no day.
QDate birthDateOfCnp(const QString& code);

} // namespace zumiro
