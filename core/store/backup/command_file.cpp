/*
 * Writes the text of a request and takes a response file apart. A response goes through linesOf,
 * which finds the command lines and the offset where the attachments begin; the keywords then fill
 * the result and gather the announced sizes. Files are written last, once those sizes are known to
 * add up to exactly the bytes after "/END".
 */
#include "core/store/backup/command_file.h"

#include "core/store/backup/archive.h"
#include "platform/base/code_page.h"
#include "platform/base/error.h"
#include "platform/os/file.h"

#include <QFile>
#include <QScopeGuard>

#include <vector>

namespace zumiro {
namespace {

constexpr std::int64_t mostBytesOfLines = 64 * 1024;
constexpr qsizetype longestValue = 1000;
/// Each message is a box to close, and a response may hold thousands.
constexpr qsizetype mostMessages = 3;

struct Attachment {
    QString name;
    std::int64_t size;
};

void require(bool sound)
{
    if (!sound)
        throw Error("Eroare la transmisie.");
}

/// The lines before "/END" and the offset after it. Without that line: all but the last, and nothing.
std::pair<QStringList, std::optional<std::int64_t>> linesOf(const os::File& file)
{
    const QByteArray head = file.read(0, std::min(file.size(), mostBytesOfLines));
    QStringList lines;
    for (qsizetype start = 0; start < head.size();) {
        const qsizetype lineFeed = head.indexOf('\n', start);
        // Offsets in the head are offsets in the file, as it is read from 0. For
        // "A\r\n/END\r\nxyz" the second line feed is at 8, so the attachments start at 9.
        const qsizetype next = lineFeed < 0 ? head.size() : lineFeed + 1;
        const QString line = CodePage::windows1250().decode(head.sliced(start, next - start)).trimmed();
        if (line.compare("/END", Qt::CaseInsensitive) == 0)
            return {lines, next};
        if (next < head.size())
            lines << line;
        start = next;
    }
    // Without "/END" the lines must be the whole file; one longer than the 64 KiB read here is
    // refused.
    require(head.size() == file.size());
    return {lines, std::nullopt};
}

Attachment announced(const QString& value)
{
    bool isNumber = false;
    // Splits at the last colon, so that a name may hold others: "C:\a.dbf : 12" gives the size 12
    // and the name "a.dbf", its drive dropped.
    const std::int64_t size = value.section(':', -1).trimmed().toLongLong(&isNumber);
    require(value.contains(':') && isNumber && size >= 0 && size <= std::numeric_limits<qint32>::max());
    return {bareFileName(value.section(':', 0, -2).trimmed()), size};
}

QStringList extract(const os::File& file, std::optional<std::int64_t> start,
                    const std::vector<Attachment>& attachments, const QString& folder)
{
    std::int64_t total = 0;
    for (const Attachment& attachment : attachments)
        total += attachment.size;
    if (total == 0)
        return {};
    require(start && *start + total == file.size());

    // A response is had whole or not at all, attachments included.
    QStringList names;
    auto removeWritten = qScopeGuard([&] {
        for (const QString& name : names)
            QFile::remove(os::actualPath(folder + '/' + name));
    });
    for (const auto& [name, size] : attachments) {
        // An attachment left without a usable name is not written, but its bytes are still stepped
        // over, or the next one would start inside it.
        if (!name.isEmpty()) {
            // Noted before the file is opened, so that the guard also removes one that was only
            // partly copied.
            names << name;
            os::File target(folder + '/' + name, os::File::Mode::Replace);
            require(os::copyBytes(file, target, *start, size) == size);
        }
        *start += size;
    }
    removeWritten.dismiss();
    return names;
}

} // namespace

// {"A\nB"} with an archive of 5 bytes gives "A B", "#ATTACH Srv : 5" and "/END", each ended by
// "\r\n"; the archive's bytes must follow directly.
QByteArray ScrieComanda(const QStringList& commands, std::optional<std::int64_t> archiveSize)
{
    QString text;
    for (QString command : commands) // a pasted line break must not begin another command
        text += command.replace('\r', ' ').replace('\n', ' ') + "\r\n";
    if (archiveSize)
        text += QString("#ATTACH Srv : %1\r\n").arg(*archiveSize);
    return CodePage::windows1250().encode(QString(text + "/END\r\n"));
}

ServiceResponse ParseazaRaspuns(const QString& path, const QString& folder)
{
    const os::File file(path, os::File::Mode::Read);
    const auto [lines, end] = linesOf(file);

    ServiceResponse response;
    std::vector<Attachment> attachments;
    for (const QString& line : lines) {
        const QString keyword = line.section(' ', 0, 0).trimmed().toUpper();
        const QString value = line.section(' ', 1).trimmed().left(longestValue);
        // Returns before extract, so a refused password leaves no attachment behind.
        if (keyword == "/PASS" && value.toUpper() == "NO") {
            response.wrongPassword = true;
            return response;
        }
        if (keyword == "/CODCONF")
            response.needsVerification = value == "NO";
        else if (keyword == "/DATAIN")
            response.createdOn = value;
        else if (keyword == "/MSG_DLG" && response.messages.size() < mostMessages)
            response.messages << value;
        else if (keyword == "#ATTACH")
            attachments.push_back(announced(value));
    }
    response.attachments = extract(file, end, attachments, folder);
    return response;
}

} // namespace zumiro
