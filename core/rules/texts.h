#pragma once

#include "core/rules/units.h"

#include <QString>

namespace zumiro {

/// The first entry of a locality list, which stands for all of them.
inline const QString anyLocality = QStringLiteral(" * indiferent *");

/// An amount as the windows show it: "12.00".
inline QString FormatSuma(Lei amount)
{
    return amount.toString(2);
}

/// The address line of documents: "str.Morii nr. 5".
QString AdresaCompleta(const QString& street, const QString& rest);

/// What stands before the first blank, and what stands after it, trimmed.
QString PrimulCuvant(const QString& text);
QString RestCuvinte(const QString& text);

/// Trimmed, with every run of blanks reduced to one.
QString CurataSpatii(const QString& text);

/// The whole lei in one word, as receipts spell them so that nothing can be written in between.
/// The sign is not spelled.
QString SumaInLitere(Lei amount);

} // namespace zumiro
