#pragma once

#include <QString>

namespace zumiro::os {

bool openInShell(const QString& absolutePath);

} // namespace zumiro::os
