#pragma once

#include "platform/base/error.h"

#include <functional>

namespace zumiro::os {

/// No program of this computer opens the document. The document itself is there, and the message
/// says where: whatever wrote it did its work.
class NotOpened : public Error {
public:
    using Error::Error;
};

/// Shows a file or a folder in the program associated with it. Throws NotOpened when there is none,
/// and Error when the file is missing.
void openDocument(const QString& path);

/// Stands in for the programs of the system, for tests: shows the document, or answers false as a
/// computer with no program for it. An empty one restores the system.
using DocumentOpener = std::function<bool(const QString& path)>;
void setDocumentOpener(DocumentOpener opener);

} // namespace zumiro::os
