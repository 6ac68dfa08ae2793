#pragma once

#include <QString>

namespace zumiro::os {

bool openInShell(const QString& absolutePath);

/// Lets another process bring its window to the front in place of this one.
void yieldForeground();

} // namespace zumiro::os
