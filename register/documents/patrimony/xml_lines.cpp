#include "register/documents/patrimony/xml_lines.h"

namespace zumiro {
namespace {

/// Room for the longest that one character becomes.
constexpr qsizetype longestEscape = 6;

/// Writes at `out` and gives the end.
char* escaped(char* out, QChar character)
{
    const auto put = [&](std::string_view text) { return std::ranges::copy(text, out).out; };
    switch (const char16_t code = character.unicode()) {
    case '&': return put("&amp;");
    case '<': return put("&lt;");
    case '>': return put("&gt;");
    case '"': return put("&quot;");
    default:
        if (code >= ' ' && code <= '~') {
            *out++ = char(code);
        } else if (character.category() != QChar::Other_Control && !character.isSurrogate() &&
                   !character.isNonCharacter()) {
            // UTF-8 of a character of the basic plane, surrogates being left out.
            if (code < 0x800) {
                *out++ = char(0xC0 | code >> 6);
            } else {
                *out++ = char(0xE0 | code >> 12);
                *out++ = char(0x80 | (code >> 6 & 0x3F));
            }
            *out++ = char(0x80 | (code & 0x3F));
        }
        return out;
    }
}

} // namespace

void XmlLines::attribute(QByteArrayView name, QStringView value)
{
    // Straight into the report: its end is made room for, written, then cut to what was used.
    const qsizetype start = bytes_.size();
    bytes_.resize(start + name.size() + value.size() * longestEscape + 5);
    char* out = std::ranges::copy(name, bytes_.data() + start).out;
    *out++ = '=';
    *out++ = '"';
    for (const QChar character : value)
        out = escaped(out, character);
    out = std::ranges::copy(std::string_view("\"\r\n"), out).out;
    bytes_.truncate(out - bytes_.constData());
}

void XmlLines::optionalAttribute(QByteArrayView name, QStringView value)
{
    if (const QStringView trimmed = value.trimmed(); !trimmed.isEmpty())
        attribute(name, trimmed);
}

} // namespace zumiro
