#pragma once

#include <QString>

// The installation's values under HKEY_LOCAL_MACHINE\Software\Corvanta\<edition>. Elsewhere than on
// Windows the key is the file Corvanta/<edition>.ini in the user's configuration folder.

namespace zumiro::os {

/// Empty when the value is missing.
QString CitesteReg(int edition, const QString& name);

/// Throws Error when the key cannot be written.
void ScrieReg(int edition, const QString& name, const QString& value);

} // namespace zumiro::os
