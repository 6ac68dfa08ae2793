#pragma once

#include "platform/base/error.h"

#include <functional>

namespace zumiro::os {

/// No program of this computer opens the document.
class NotOpened : public Error {
public:
    using Error::Error;
};

/// Shows a file or a folder in the program associated with it. Throws NotOpened when there is none,
/// and Error when the file is missing.
void openDocument(const QString& path);

/// Receives the documents in place of the system, for tests; an empty one restores the system.
using DocumentOpener = std::function<void(const QString& path)>;
void setDocumentOpener(DocumentOpener opener);

} // namespace zumiro::os
