#pragma once

#include <QString>

namespace zumiro {

/// Whether the text is a Romanian bank account by ISO 13616, however it is spaced.
bool VerificaIBAN(const QString& account);

/// Whether the text is a fiscal identification code with the right control digit.
bool VerificaCUI(const QString& code);

} // namespace zumiro
