/*
 * Converts text between QString and the one-byte or little-endian two-byte characters of an .xls
 * file, and raises the one error that stands for a damaged file.
 */
#include "platform/xls/bytes.h"

#include "platform/base/error.h"

#include <algorithm>
#include <span>

namespace zumiro::xls {

void damaged()
{
    throw Error("Fisierul este deteriorat sau nu este in formatul Excel 97-2003 (.xls)!");
}

QString ByteReader::characters(qsizetype count, bool wide)
{
    // An empty text takes this way whatever its width, so the wide conversion always has bytes to
    // read.
    if (!wide || count == 0)
        return QString::fromLatin1(take(count));
    const QByteArrayView bytes = take(2 * count);
    QString text(count, Qt::Uninitialized);
    qFromLittleEndian<u16>(bytes.data(), count, text.data());
    return text;
}

bool needsWideCharacters(QStringView text)
{
    // Without a branch for each character, so that it runs through many at a time.
    char16_t all = 0;
    // The combined bits exceed 0xFF exactly when some character does: 0x41 | 0x219 is 0x259.
    for (const char16_t character : std::span(text.utf16(), text.size()))
        all |= character;
    return all > 0xFF;
}

void putCharacters(QByteArray& out, QStringView text, bool wide)
{
    // Narrow output needs text for which needsWideCharacters() is false, as toLatin1() cannot keep
    // a character above 0xFF.
    const qsizetype start = out.size();
    out.resize(start + text.size() * (wide ? 2 : 1));
    if (wide && !text.empty())
        qToLittleEndian<u16>(text.data(), text.size(), out.data() + start);
    else
        std::ranges::transform(text, out.data() + start, &QChar::toLatin1);
}

} // namespace zumiro::xls
