#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace zumiro {

/// A one-byte character set whose lower half is ASCII.
class CodePage {
public:
    /// The encoding of our tables, settings and RTF files.
    static const CodePage& windows1250();
    /// Found in tables that older programs wrote.
    static const CodePage& dos852();

    QString decode(std::string_view bytes) const;
    QString decode(const QByteArray& bytes) const
    {
        return decode(std::string_view(bytes.constData(), bytes.size()));
    }

    /// The comma-below letters become their cedilla forms, and a character the set lacks becomes "?".
    char encode(QChar character) const;
    QByteArray encode(QStringView text) const;

private:
    explicit CodePage(std::u16string_view upperHalf) : upperHalf_(upperHalf) {}

    std::u16string_view upperHalf_;
};

} // namespace zumiro
