/*
 * Keeps an INI file in memory as a list of lines, each with its text and the section and key it
 * belongs to. The constructor parses the bytes, find() serves both value() and setValue(), and
 * bytes() gives the whole file back for the caller to store. Comments, blank lines and unchanged
 * entries keep their place and order. Output is Windows-1250 with CRLF line ends, even when the
 * input was UTF-8.
 */
#include "platform/base/ini_file.h"

#include "platform/base/code_page.h"
#include "platform/base/error.h"

#include <QStringList>

#include <algorithm>

namespace zumiro {
namespace {

bool same(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

/// No text holds it; a file that does is some other kind of file. A tab may stand between words.
bool isControl(char byte)
{
    return uchar(byte) < 0x20 && byte != '\t' && byte != '\r' && byte != '\n';
}

/// The text as it will read back from the file, where it must not start a line of its own.
QString asStored(const QString& text)
{
    // Visible ASCII without blanks comes through the encoding unchanged, so the conversion can be
    // skipped.
    if (std::ranges::all_of(text, [](QChar character) { return character > u' ' && character <= u'~'; }))
        return text;
    QByteArray bytes = CodePage::windows1250().encode(text);
    // Line breaks turn into blanks: a value of "a\nb" is stored as "a b" and cannot begin a new
    // entry or section.
    for (char& byte : bytes)
        byte = isControl(byte) || byte == '\r' || byte == '\n' ? ' ' : byte;
    return CodePage::windows1250().decode(bytes).trimmed();
}

} // namespace

IniFile::IniFile(const QString& name, const QByteArray& bytes)
{
    if (std::ranges::any_of(bytes, isControl))
        throw Error(QString("Fisierul %1 este deteriorat!").arg(name));

    // Notepad may have saved the file as UTF-8, and then says so in its first three bytes.
    const QString content = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.sliced(3))
                                                             : CodePage::windows1250().decode(bytes);
    QStringList texts = content.split('\n');
    // A final line break leaves an empty last piece. Kept, it would add one more blank line each
    // time the file is read and written.
    if (texts.last().isEmpty())
        texts.removeLast();

    QString section;
    for (QString& text : texts) {
        if (text.endsWith('\r'))
            text.chop(1);
        const QString bare = text.trimmed();
        QString key;
        // A header line carries its own section, so a section without entries can still be found
        // by setValue(). Headers, comments and blank lines have an empty key.
        if (bare.startsWith('[') && bare.contains(']'))
            section = bare.mid(1, bare.lastIndexOf(']') - 1).trimmed();
        else if (!bare.startsWith(';') && bare.contains('='))
            key = bare.left(bare.indexOf('=')).trimmed();
        lines_.push_back({text, section, key});
    }
}

std::vector<IniFile::Line>::const_iterator IniFile::find(const QString& section, const QString& key) const
{
    // The names go through the same conversion as stored text, so a key asked for with "ș" matches
    // the "ş" in the file.
    const QString storedSection = asStored(section);
    const QString storedKey = asStored(key);
    // With duplicate entries the first one counts, for reading and for writing.
    return std::ranges::find_if(lines_, [&](const Line& line) {
        return same(line.key, storedKey) && same(line.section, storedSection);
    });
}

QString IniFile::value(const QString& section, const QString& key) const
{
    const auto line = find(section, key);
    return line == lines_.end() ? QString() : line->text.mid(line->text.indexOf('=') + 1).trimmed();
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    if (const auto found = find(section, key); found != lines_.end()) {
        Line& line = lines_[found - lines_.begin()];
        // The key keeps the spelling it has in the file, whatever case the caller used.
        line.text = line.key + '=' + asStored(value);
        return;
    }

    const Line added = {asStored(key) + '=' + asStored(value), asStored(section), asStored(key)};
    // Searches backwards for the last line of the section that is not blank, so that a new entry
    // lands above the blank lines before the next header.
    const auto lastOfSection = std::find_if(lines_.rbegin(), lines_.rend(), [&](const Line& line) {
        return same(line.section, added.section) && !line.text.trimmed().isEmpty();
    });
    if (lastOfSection != lines_.rend()) {
        // base() of a reverse iterator points just past the line found, which is where the entry
        // belongs.
        lines_.insert(lastOfSection.base(), added);
    } else {
        lines_.push_back({'[' + added.section + ']', added.section, {}});
        lines_.push_back(added);
    }
}

QByteArray IniFile::bytes() const
{
    QString content;
    for (const Line& line : lines_)
        content += line.text + "\r\n";
    return CodePage::windows1250().encode(content);
}

} // namespace zumiro
