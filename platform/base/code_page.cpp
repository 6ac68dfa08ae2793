/*
 * Converts between Unicode text and one-byte character sets. A CodePage is a table of the
 * characters for bytes 128 to 255, while lower bytes stand for themselves; decode() indexes the
 * table and encode() searches it. Both work unit by unit, so the length in bytes equals the length
 * in UTF-16 units. The two pages are local statics, built on first use and shared afterwards.
 */
#include "platform/base/code_page.h"

namespace zumiro {
namespace {

// Used only when encoding, so the change is one-way: a "ș" that is encoded and decoded again comes
// back as "ş".
char16_t withCedilla(char16_t character)
{
    switch (character) {
    case u'Ș': return u'Ş';
    case u'ș': return u'ş';
    case u'Ț': return u'Ţ';
    case u'ț': return u'ţ';
    default: return character;
    }
}

} // namespace

const CodePage& CodePage::windows1250()
{
    // The literal must hold exactly 128 characters in byte order, because decode() indexes it
    // without a bounds check. The page keeps only a view, which stays valid because a string
    // literal lives as long as the program.
    static const CodePage page(
        u"\x20AC\x0081\x201A\x0083\x201E\x2026\x2020\x2021\x0088\x2030\x0160\x2039\x015A\x0164\x017D\x0179"
        u"\x0090\x2018\x2019\x201C\x201D\x2022\x2013\x2014\x0098\x2122\x0161\x203A\x015B\x0165\x017E\x017A"
        u"\x00A0\x02C7\x02D8\x0141\x00A4\x0104\x00A6\x00A7\x00A8\x00A9\x015E\x00AB\x00AC\x00AD\x00AE\x017B"
        u"\x00B0\x00B1\x02DB\x0142\x00B4\x00B5\x00B6\x00B7\x00B8\x0105\x015F\x00BB\x013D\x02DD\x013E\x017C"
        u"\x0154\x00C1\x00C2\x0102\x00C4\x0139\x0106\x00C7\x010C\x00C9\x0118\x00CB\x011A\x00CD\x00CE\x010E"
        u"\x0110\x0143\x0147\x00D3\x00D4\x0150\x00D6\x00D7\x0158\x016E\x00DA\x0170\x00DC\x00DD\x0162\x00DF"
        u"\x0155\x00E1\x00E2\x0103\x00E4\x013A\x0107\x00E7\x010D\x00E9\x0119\x00EB\x011B\x00ED\x00EE\x010F"
        u"\x0111\x0144\x0148\x00F3\x00F4\x0151\x00F6\x00F7\x0159\x016F\x00FA\x0171\x00FC\x00FD\x0163\x02D9");
    return page;
}

const CodePage& CodePage::dos852()
{
    static const CodePage page(
        u"\x00C7\x00FC\x00E9\x00E2\x00E4\x016F\x0107\x00E7\x0142\x00EB\x0150\x0151\x00EE\x0179\x00C4\x0106"
        u"\x00C9\x0139\x013A\x00F4\x00F6\x013D\x013E\x015A\x015B\x00D6\x00DC\x0164\x0165\x0141\x00D7\x010D"
        u"\x00E1\x00ED\x00F3\x00FA\x0104\x0105\x017D\x017E\x0118\x0119\x00AC\x017A\x010C\x015F\x00AB\x00BB"
        u"\x2591\x2592\x2593\x2502\x2524\x00C1\x00C2\x011A\x015E\x2563\x2551\x2557\x255D\x017B\x017C\x2510"
        u"\x2514\x2534\x252C\x251C\x2500\x253C\x0102\x0103\x255A\x2554\x2569\x2566\x2560\x2550\x256C\x00A4"
        u"\x0111\x0110\x010E\x00CB\x010F\x0147\x00CD\x00CE\x011B\x2518\x250C\x2588\x2584\x0162\x016E\x2580"
        u"\x00D3\x00DF\x00D4\x0143\x0144\x0148\x0160\x0161\x0154\x00DA\x0155\x0170\x00FD\x00DD\x0163\x00B4"
        u"\x00AD\x02DD\x02DB\x02C7\x02D8\x00A7\x00F7\x00B8\x00B0\x00A8\x02D9\x0171\x0158\x0159\x25A0\x00A0");
    return page;
}

QString CodePage::decode(std::string_view bytes) const
{
    if (bytes.empty())
        return {};
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    // The unsigned type matters: as a signed char, byte 200 would be -56, pass the test for ASCII
    // and never reach the table.
    for (const unsigned char byte : bytes)
        *out++ = byte < 128 ? char16_t(byte) : upperHalf_[byte - 128];
    return text;
}

char CodePage::encode(QChar character) const
{
    if (character.unicode() < 128)
        return char(character.unicode());
    const size_t position = upperHalf_.find(withCedilla(character.unicode()));
    // The place in the table gives the byte, so a character found at position 5 becomes 133.
    return position == upperHalf_.npos ? '?' : char(128 + position);
}

QByteArray CodePage::encode(QStringView text) const
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    // A character outside the basic plane is two UTF-16 units and therefore becomes two question
    // marks.
    for (const QChar character : text)
        *out++ = encode(character);
    return bytes;
}

} // namespace zumiro
