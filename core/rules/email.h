#pragma once

#include <QString>

namespace zumiro {

/// The addresses that the backup service takes for an account: "abc@de.ro", but none whose domain
/// has a second dot or an ending of four letters.
bool EmailValid(const QString& text);

} // namespace zumiro
