#pragma once

#include <QByteArray>

namespace zumiro::xls {

/// The ".xls" that a template's source describes; see docs/workbooks.md. The source is UTF-8.
/// A mistake in it is an Error that names the line.
QByteArray compileTemplate(const QByteArray& source);

} // namespace zumiro::xls
