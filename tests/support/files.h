#pragma once

#include "tests/support/printers.h"

#include <QStringList>

#include <map>

namespace zumiro::test {

/// A file of the source tree.
QString sourcePath(const QString& relative);

/// A file or folder among the samples written by other programs, which lie beside the project.
/// Empty when they are absent; the test then skips.
QString samplePath(const QString& relative);

/// The content of every file directly in the folder, by name.
std::map<QString, QByteArray> filesOf(const QString& folder);

/// What a program prints. The test fails when it does not end well.
QString outputOf(const QString& program, const QStringList& arguments);

} // namespace zumiro::test
