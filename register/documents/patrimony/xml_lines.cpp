#include "register/documents/patrimony/xml_lines.h"

#include <algorithm>

namespace zumiro {
namespace {

void appendEscaped(std::string& out, QChar character)
{
    switch (const char16_t code = character.unicode()) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    default:
        if (code >= ' ' && code <= '~')
            out += char(code);
        else if (character.category() != QChar::Other_Control && !character.isSurrogate() &&
                 !character.isNonCharacter())
            out += QString(character).toStdString();
    }
}

} // namespace

void XmlLines::attribute(QByteArrayView name, QStringView value)
{
    attribute_.assign(name.data(), name.size()).append("=\"");
    for (const QChar character : value)
        appendEscaped(attribute_, character);
    attribute_ += '"';
    line(attribute_);
}

/// In place: QByteArray's own would make a second copy of a report of a hundred megabytes.
void XmlLines::prepend(QByteArrayView lines)
{
    bytes_.append(lines);
    std::shift_right(bytes_.begin(), bytes_.end(), lines.size());
    std::ranges::copy(lines, bytes_.begin());
}

void XmlLines::optionalAttribute(QByteArrayView name, QStringView value)
{
    if (const QStringView trimmed = value.trimmed(); !trimmed.isEmpty())
        attribute(name, trimmed);
}

} // namespace zumiro
