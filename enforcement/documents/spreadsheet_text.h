#pragma once

#include <QString>

namespace zumiro {

/// A spreadsheet that opens a text file runs a cell that begins with a sign as a formula, so a name
/// typed as `=HYPERLINK(...)` would become a live link. An apostrophe before such a text keeps it text,
/// as the formats with typed cells do by themselves. A lone sign is no formula, and the annexes write
/// "-" for "none", which the auditors' program reads.
inline bool takenForFormula(const QString& text)
{
    return text.size() > 1 && QStringView(u"=+-@\t\r").contains(text.front());
}

inline QString asSpreadsheetText(const QString& text)
{
    return takenForFormula(text) ? '\'' + text : text;
}

} // namespace zumiro
