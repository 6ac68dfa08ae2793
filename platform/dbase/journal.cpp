#include "platform/dbase/journal.h"

#include "platform/base/error.h"
#include "platform/base/parallel.h"

#include <QDir>
#include <QSet>
#include <QtEndian>

#include <algorithm>

namespace zumiro::dbase {
namespace {

using Mode = os::File::Mode;

// The header and the head of each entry are three 64-bit numbers.
//   header: state, epoch, end of the entries
//   entry:  kind, number, length of the payload that follows
using Triple = std::array<qint64, 3>;
constexpr qsizetype tripleSize = sizeof(Triple);
constexpr qint64 liveState = 0x4556494C; // "LIVE"

enum EntryKind : qint64 {
    newFile = 1,  ///< payload: its name
    oldFile = 2,  ///< number: its size; payload: its name
    oldBytes = 3, ///< of the last oldFile; number: their offset; payload: the bytes
    keptFile = 4, ///< payload: its name, a zero byte, and the path under the folder it is moved to
};

constexpr std::int64_t pieceSize = 1024 * 1024;
/// Bytes of a file's changes that make syncing it worth a thread of its own.
constexpr qsizetype largeChange = 256 * 1024;

QByteArray packed(const Triple& numbers)
{
    QByteArray bytes(tripleSize, Qt::Uninitialized);
    qToLittleEndian<qint64>(numbers.data(), 3, bytes.data());
    return bytes;
}

Triple readTriple(const os::File& file, std::int64_t offset)
{
    Triple numbers = {};
    if (const QByteArray bytes = file.read(offset, tripleSize); bytes.size() == tripleSize)
        qFromLittleEndian<qint64>(bytes.constData(), 3, numbers.data());
    return numbers;
}

/// A network client may answer with a stale size, and a rollback to that would cut rows off.
std::int64_t trueSize(const os::File& file)
{
    std::int64_t size = file.size();
    while (const qsizetype more = file.read(size, 4096).size())
        size += more;
    return size;
}

class EntryWriter {
public:
    explicit EntryWriter(os::File& journal) : journal_(journal) {}

    void add(EntryKind kind, std::int64_t number, const QByteArray& payload)
    {
        buffer_ += packed({kind, number, payload.size()});
        buffer_ += payload;
        if (buffer_.size() >= pieceSize)
            flush();
    }

    void addBytes(const os::File& file, std::int64_t from, std::int64_t to)
    {
        for (; from < to; from += pieceSize)
            add(oldBytes, from, file.read(from, std::min(pieceSize, to - from)));
    }

    /// Tells where the entries end.
    std::int64_t flush()
    {
        journal_.write(end_, buffer_);
        end_ += buffer_.size();
        buffer_.resize(0);
        return end_;
    }

private:
    os::File& journal_;
    QByteArray buffer_;
    std::int64_t end_ = tripleSize;
};

/// Gives the file at `source` the path, and makes that durable; false when it must be copied instead.
bool moveIn(const QString& source, const QString& path)
{
    try {
        os::renameFile(source, path);
    } catch (const Error&) {
        return false; // on another volume, or held
    }
    os::File(path, Mode::Write).sync();
    return true;
}

/// For the steps taken after a failure, whose own failure must not hide the first.
void attempt(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

Journal::Journal(QString folder, const QString& journalFile)
    : folder_(std::move(folder)), file_(journalFile, Mode::Create)
{
    const auto [state, epoch, end] = readTriple(file_, 0);
    isLive_ = state == liveState;
    epoch_ = epoch;
    end_ = end;
}

void Journal::mark(bool live)
{
    file_.write(0, packed({live ? liveState : 0, qint64(epoch_), end_}));
    isLive_ = live;
    file_.sync();
}

void Journal::saveOldBytes(const std::vector<FileChange>& changes)
{
    EntryWriter entries(file_);
    for (const FileChange& change : changes) {
        const QString path = os::actualPath(folder_ + '/' + change.name);
        const QByteArray name = QFileInfo(path).fileName().toUtf8();
        if (!os::exists(path)) {
            entries.add(newFile, 0, name);
            continue;
        }
        // Opened for writing, so that a file we may not change stops the commit before it begins.
        const os::File file(path, Mode::Write);
        if (!change.keptAs.isEmpty()) {
            entries.add(keptFile, 0, name + '\0' + change.keptAs.toUtf8());
            continue;
        }
        const std::int64_t size = trueSize(file);
        entries.add(oldFile, size, name);

        const bool whole = change.remove || !change.source.isEmpty();
        const std::int64_t kept = whole ? 0 : std::min(size, change.size.value_or(size));
        for (const auto& [offset, bytes] : change.patches)
            entries.addBytes(file, offset, std::min<std::int64_t>(kept, offset + bytes.size()));
        entries.addBytes(file, kept, size);
    }
    end_ = entries.flush();
    file_.sync();
}

void Journal::apply(const std::vector<FileChange>& changes)
{
    std::atomic<bool> namesChanged = false;
    const auto change = [&](std::size_t index) {
        const FileChange& change = changes[index];
        const QString path = folder_ + '/' + change.name;
        if (change.remove || change.fresh || !os::exists(path))
            namesChanged = true;
        if ((change.remove || change.fresh) && !change.keptAs.isEmpty() && os::exists(path))
            os::renameFile(path, folder_ + '/' + change.keptAs);
        else if (change.remove || change.fresh)
            os::removeFile(path);
        if (change.remove)
            return;
        // A table changed after it was copied in takes its changes on a copy of the source.
        if (change.fresh && change.patches.empty() && !change.size && moveIn(change.source, path))
            return;
        os::File file(path, Mode::Create);
        if (!change.source.isEmpty())
            file.resize(os::copyBytes(os::File(change.source, Mode::Read), file));
        for (const auto& [offset, bytes] : change.patches)
            file.write(offset, bytes);
        if (change.size)
            file.resize(*change.size);
        file.sync();
    };
    // Files copied in whole or largely rewritten are worth threads, which write and sync one while the
    // disk takes another; for a few records a thread would cost more than it saves.
    const auto isLarge = [](const FileChange& each) {
        qsizetype bytes = 0;
        for (const auto& patch : each.patches)
            bytes += patch.bytes.size();
        return !each.source.isEmpty() || bytes >= largeChange;
    };
    const bool large = std::ranges::count_if(changes, isLarge) > 1;
    inParallel(changes.size(), large ? threadsFor(changes.size(), 4) : 1, change);
    if (namesChanged)
        os::syncFolder(folder_);
    QSet<QString> keptIn;
    for (const FileChange& change : changes) {
        if (!change.keptAs.isEmpty())
            keptIn.insert(QFileInfo(folder_ + '/' + change.keptAs).path());
    }
    for (const QString& folder : keptIn)
        os::syncFolder(folder);
}

void Journal::commit(const std::vector<FileChange>& changes)
{
    saveOldBytes(changes);
    if (std::ranges::any_of(changes, [](const FileChange& change) { return !change.source.isEmpty(); }))
        ++epoch_;

    bool applied = false;
    try {
        mark(true);
        apply(changes);
        applied = true;
        mark(false);
    } catch (const std::exception&) {
        attempt([&] { mark(true); });
        // The mark was cleared and cannot be set again: everyone sees the commit, so it stands.
        if (applied && !isLive_)
            return;
        // Should this fail too, whoever takes the lock next finishes it.
        if (isLive_)
            attempt([&] { rollBack(); });
        throw;
    }

    if (end_ > pieceSize)
        QFile::resize(file_.path(), tripleSize); // only gives space back, so a failure is no matter
}

void Journal::rollBack()
{
    std::optional<os::File> restored;
    const auto finishFile = [&] {
        if (restored)
            restored->sync();
        restored.reset();
    };

    for (std::int64_t at = tripleSize; at < end_;) {
        const auto [kind, number, length] = readTriple(file_, at);
        const QByteArray payload = file_.read(at + tripleSize, std::clamp<qint64>(length, 0, pieceSize));
        at += tripleSize + payload.size();

        const bool whole = payload.size() == length;
        if (whole && kind == oldBytes && restored) {
            restored->write(number, payload);
            continue;
        }
        QString name = QString::fromUtf8(payload);
        QString keptAs;
        if (const qsizetype zero = payload.indexOf('\0'); kind == keptFile && zero >= 0) {
            name = QString::fromUtf8(payload.first(zero));
            keptAs = QString::fromUtf8(payload.sliced(zero + 1));
        }
        const bool known = kind == newFile || kind == oldFile || (kind == keptFile && isPlainPath(keptAs));
        if (!whole || !known || !isPlainFileName(name))
            throw Error(QString("Jurnalul %1 este deteriorat!").arg(QDir::toNativeSeparators(file_.path())));
        finishFile();
        if (kind == newFile)
            os::removeFile(folder_ + '/' + name);
        else if (kind == oldFile)
            restored.emplace(folder_ + '/' + name, Mode::Create).resize(number);
        // Not there when the commit stopped before moving it, or a rollback already moved it back.
        else if (os::exists(folder_ + '/' + keptAs))
            os::renameFile(folder_ + '/' + keptAs, folder_ + '/' + name);
    }
    finishFile();
    os::syncFolder(folder_);
    mark(false);
}

} // namespace zumiro::dbase
