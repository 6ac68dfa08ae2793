#pragma once

#include <QString>

#include <functional>

namespace zumiro::os {

/// Shows a file or a folder in the program associated with it. Throws Error when there is none.
void openDocument(const QString& path);

/// Receives the documents in place of the system, for tests; an empty one restores the system.
using DocumentOpener = std::function<void(const QString& path)>;
void setDocumentOpener(DocumentOpener opener);

} // namespace zumiro::os
