#include "core/store/backup/archive.h"

#include "platform/base/code_page.h"
#include "platform/base/error.h"
#include "platform/base/parallel.h"
#include "platform/os/file.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QtEndian>

#include <zlib.h>

#include <condition_variable>
#include <cstring>
#include <ranges>

namespace zumiro {
namespace {

using Mode = os::File::Mode;

constexpr qsizetype bufferSize = 256 * 1024;
constexpr qint32 longestName = 1024;
/// What the file systems take as one name: 255 letters, of at most 255 bytes where they are UTF-8.
constexpr qsizetype longestFileName = 255;

Bytef* bytesOf(QByteArray& buffer)
{
    return reinterpret_cast<Bytef*>(buffer.data());
}

class ArchiveWriter {
public:
    ArchiveWriter(os::File& archive, Progress& progress) : archive_(archive), progress_(progress)
    {
        if (deflateInit(&stream_, Z_DEFAULT_COMPRESSION) != Z_OK)
            throw std::bad_alloc();
    }
    ArchiveWriter(const ArchiveWriter&) = delete;
    ~ArchiveWriter() { deflateEnd(&stream_); }

    void addNumber(qint32 number)
    {
        char bytes[sizeof number];
        qToLittleEndian(number, bytes);
        add(bytes);
    }

    void addFile(const QString& path)
    {
        const os::File file(path, Mode::Read);
        const std::int64_t size = file.size();
        const QByteArray name = CodePage::windows1250().encode(QFileInfo(path).fileName());
        if (size > largestArchivedFile)
            throw Error(QString("Fisierul %1 este prea mare pentru arhiva!").arg(QFileInfo(path).fileName()));
        addNumber(qint32(name.size()));
        add(name);
        addNumber(qint32(size));

        deflateReset(&stream_);
        for (std::int64_t done = 0; done < size;) {
            QByteArray piece = file.read(done, std::min<std::int64_t>(bufferSize, size - done));
            if (piece.isEmpty())
                throw Error(QString("Fisierul %1 nu poate fi citit!").arg(QDir::toNativeSeparators(path)));
            done += piece.size();
            compress(piece, done == size ? Z_FINISH : Z_NO_FLUSH);
            progress_.step(piece.size());
        }
    }

private:
    void add(std::span<const char> bytes)
    {
        archive_.write(end_, bytes);
        end_ += std::ssize(bytes);
    }

    void compress(QByteArray& piece, int flush)
    {
        stream_.next_in = bytesOf(piece);
        stream_.avail_in = uInt(piece.size());
        do {
            stream_.next_out = bytesOf(output_);
            stream_.avail_out = bufferSize;
            deflate(&stream_, flush);
            add({output_.constData(), std::size_t(bufferSize - stream_.avail_out)});
        } while (stream_.avail_out == 0);
    }

    os::File& archive_;
    Progress& progress_;
    std::int64_t end_ = 0;
    z_stream stream_{};
    QByteArray output_{bufferSize, Qt::Uninitialized};
};

/// Where an archive's entry may begin: fields that a reader would accept, followed by a zlib header.
/// Inflating it decides whether it is one.
struct Candidate {
    std::int64_t at = 0;
    QString name;
    std::int64_t size = 0;
    std::int64_t streamAt = 0;

    // Set by the thread that inflates it, before `done`.
    std::int64_t end = -1; ///< where its stream ended, once inflated whole
    bool sound = false;
    std::exception_ptr failure; ///< of the memory, not of the data
    bool done = false;
};

/// Entries do not say where they end, and only inflating tells. So every place where an entry may
/// begin is inflated, on several threads at once, while the chain of entries from the first is
/// followed: each one has to begin where the one before ended. Those that the chain passes by were
/// bytes inside another entry's stream: they are thrown away, and no longer inflated once it has.
///
/// That first pass writes nothing, so that a hostile archive can fill no disk: the places are only
/// inflated, to know the archive whole and how much room its files take before any is written. Then the
/// chain's entries are inflated again into their files.
class ArchiveReader {
public:
    ArchiveReader(const QString& path, Progress& progress, bool durable)
        : path_(path), progress_(progress), durable_(durable)
    {
        const os::File archive(path, Mode::Read);
        bytes_ = archive.read(0, archive.size());
    }
    ArchiveReader(const ArchiveReader&) = delete;

    /// How many bytes of the archive inflating goes through, once for each pass.
    std::int64_t steps() const { return bytes_.size() * 2; }

    void extractInto(const QString& folder, const ArchiveCheck& check)
    {
        const qint32 count = number(take(0, sizeof(qint32)));
        // No files, but then nothing after the count either.
        if (count < 0 || (count == 0 && bytes_.size() != sizeof(qint32)))
            damaged();
        if (count == 0) {
            if (check)
                check({});
            return;
        }
        findCandidates();
        std::vector<std::size_t> chain;
        if (const std::exception_ptr failure = inflateCandidates(count, chain))
            std::rethrow_exception(failure);
        writeEntries(chain, folder, check);
    }

private:
    [[noreturn]] void damaged() const { throw damagedArchive(path_); }

    std::string_view take(std::int64_t at, std::int64_t count) const
    {
        if (at + count > bytes_.size())
            damaged();
        return {bytes_.constData() + at, std::size_t(count)};
    }

    static qint32 number(std::string_view bytes) { return qFromLittleEndian<qint32>(bytes.data()); }

    void findCandidates()
    {
        const auto* const byte = reinterpret_cast<const unsigned char*>(bytes_.constData());
        for (std::int64_t at = sizeof(qint32); at + 10 <= bytes_.size(); ++at) {
            // A name's length fits in 11 bits, so its two high bytes are 0: on to the next 0.
            const void* const zero = std::memchr(byte + at + 3, 0, std::size_t(bytes_.size() - at - 3));
            if (!zero)
                break;
            at = static_cast<const unsigned char*>(zero) - byte - 3;
            if (at + 10 > bytes_.size())
                break;
            if (byte[at + 2] != 0 || byte[at + 1] > (longestName >> 8))
                continue;
            const qint32 nameLength = number(take(at, 4));
            const std::int64_t streamAt = at + 8 + nameLength;
            if (nameLength <= 0 || nameLength > longestName || streamAt + 2 > bytes_.size())
                continue;
            const std::int64_t size = number(take(streamAt - 4, 4));
            // Deflate, a window zlib can take, no preset dictionary, and the header's own check.
            const unsigned method = byte[streamAt], flags = byte[streamAt + 1];
            if (size < 0 || (method & 0x0f) != 8 || (method >> 4) > 7 || (flags & 0x20) != 0 ||
                (method * 256 + flags) % 31 != 0)
                continue;
            QString name = bareFileName(CodePage::windows1250().decode(take(at + 4, nameLength)));
            if (!name.isEmpty()) {
                auto& candidate = candidates_.emplace_back();
                candidate.at = at;
                candidate.name = std::move(name);
                candidate.size = size;
                candidate.streamAt = streamAt;
            }
        }
    }

    /// Inflates every candidate on helper threads and meanwhile follows the chain on this one.
    std::exception_ptr inflateCandidates(qint32 count, std::vector<std::size_t>& chain)
    {
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> threads;
        for (unsigned thread = 0; thread < threadsFor(candidates_.size(), 8); ++thread) {
            threads.emplace_back([&](const std::stop_token& stop) {
                for (std::size_t index; !stop.stop_requested() && (index = next++) < candidates_.size();)
                    inflateCandidate(index, stop);
            });
        }
        // The threads stop once the chain is known, sound or not.
        return followChain(count, chain);
    }

    void inflateCandidate(std::size_t index, const std::stop_token& stop)
    {
        Candidate& candidate = candidates_[index];
        try {
            candidate.sound = inflateInto(nullptr, candidate, stop);
        } catch (const std::exception&) {
            candidate.failure = std::current_exception();
        }
        const std::scoped_lock lock(guard_);
        candidate.done = true;
        finished_.notify_all();
    }

    /// Zlib checks the stream's Adler-32 at its end. Without a target, the bytes only go through.
    bool inflateInto(os::File* target, Candidate& candidate, const std::stop_token& stop)
    {
        z_stream stream{};
        if (inflateInit(&stream) != Z_OK)
            throw std::bad_alloc();
        const auto end = qScopeGuard([&] { inflateEnd(&stream); });
        // One byte more than the entry says is enough to find that it lies.
        QByteArray output(std::min<std::int64_t>(bufferSize, candidate.size + 1), Qt::Uninitialized);
        std::int64_t position = candidate.streamAt;
        std::int64_t written = 0;
        for (int status = Z_OK; status != Z_STREAM_END;) {
            // A place that the chain has passed lay inside an entry.
            if (stop.stop_requested() || (!target && candidate.at < reached_))
                return false;
            const auto offered = uInt(std::min<std::int64_t>(bytes_.size() - position, bufferSize));
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes_.constData() + position));
            stream.avail_in = offered;
            stream.next_out = bytesOf(output);
            stream.avail_out = uInt(output.size());
            status = inflate(&stream, Z_NO_FLUSH);
            const qsizetype produced = output.size() - stream.avail_out;
            position += offered - stream.avail_in;
            consumed_ += offered - stream.avail_in;
            if ((status != Z_OK && status != Z_STREAM_END) || written + produced > candidate.size)
                return false;
            if (target)
                target->write(written, {output.constData(), std::size_t(produced)});
            written += produced;
        }
        candidate.end = position;
        return written == candidate.size;
    }

    /// The entries, in their order, that begin where the one before ended; the failure that ended
    /// them, if they are fewer than counted or bytes follow them.
    std::exception_ptr followChain(qint32 count, std::vector<std::size_t>& chain)
    {
        std::int64_t position = sizeof(qint32);
        try {
            for (qint32 entry = 0; entry < count; ++entry) {
                const auto found = std::ranges::lower_bound(candidates_, position, {}, &Candidate::at);
                if (found == candidates_.end() || found->at != position)
                    damaged();
                chain.push_back(std::size_t(found - candidates_.begin()));
                waitReporting([&] { return found->done; });
                if (found->failure)
                    std::rethrow_exception(found->failure);
                if (!found->sound)
                    damaged();
                position = reached_ = found->end;
            }
            // Bytes left over are files that the count denies.
            if (position != bytes_.size())
                damaged();
        } catch (const std::exception&) {
            return std::current_exception();
        }
        return {};
    }

    /// Writes the chain's entries into the folder: of those with one name, the last, as though each
    /// had replaced the one before. The check, and the room on the disk, come first.
    void writeEntries(const std::vector<std::size_t>& chain, const QString& folder, const ArchiveCheck& check)
    {
        std::vector<Candidate*> entries;
        QSet<QString> named;
        for (auto index = chain.rbegin(); index != chain.rend(); ++index) {
            const QString name = candidates_[*index].name.toCaseFolded();
            if (!named.contains(name)) {
                named.insert(name);
                entries.push_back(&candidates_[*index]);
            }
        }
        // The largest first, since each goes through one thread.
        std::ranges::sort(entries, std::greater{}, &Candidate::size);
        for (const Candidate* entry : entries) {
            if (entry->name.size() > longestFileName || entry->name.toUtf8().size() > longestFileName)
                throw Error(QString("Arhiva contine un fisier cu numele mai lung de %1 de caractere, "
                                    "care nu poate fi scris pe disc: %2...")
                                .arg(longestFileName)
                                .arg(entry->name.left(40)));
        }
        if (check) {
            std::vector<ArchiveEntry> found;
            for (const Candidate* entry : entries)
                found.push_back({entry->name, entry->size});
            check(found);
        }
        requireRoom(entries, folder);

        std::atomic<std::size_t> next = 0, written = 0;
        std::exception_ptr failure;
        const unsigned threadCount = threadsFor(entries.size(), 8);
        {
            std::stop_source stopping;
            std::vector<std::jthread> threads;
            // Should the user stop, every thread stops before any is waited for.
            const auto stopAll = qScopeGuard([&] { stopping.request_stop(); });
            for (unsigned thread = 0; thread < threadCount; ++thread) {
                threads.emplace_back([&, stop = stopping.get_token()] {
                    for (std::size_t index; (index = next++) < entries.size();) {
                        try {
                            writeEntry(*entries[index], folder + '/' + entries[index]->name, stop);
                        } catch (const std::exception&) {
                            const std::scoped_lock lock(guard_);
                            if (!failure)
                                failure = std::current_exception();
                            next = entries.size();
                        }
                    }
                    const std::scoped_lock lock(guard_);
                    ++written;
                    finished_.notify_all();
                });
            }
            waitReporting([&] { return written == threadCount; });
        }
        if (failure)
            std::rethrow_exception(failure);
    }

    /// Refuses entries that need more room than the folder's disk has, before any is written.
    void requireRoom(const std::vector<Candidate*>& entries, const QString& folder) const
    {
        std::int64_t needed = 0;
        for (const Candidate* entry : entries)
            needed += entry->size;
        // A volume that does not say, as a network share may not, is taken at its word when written.
        const std::int64_t free = os::freeSpace(folder);
        if (free < 0 || needed <= free)
            return;
        constexpr std::int64_t MB = 1024 * 1024;
        throw Error(QString("Arhiva %1 are nevoie de %2 MB pe disc, dar sunt liberi numai %3 MB!\n"
                            "Faceti loc pe disc si incercati din nou.")
                        .arg(QFileInfo(path_).fileName())
                        .arg((needed + MB - 1) / MB)
                        .arg(free / MB));
    }

    void writeEntry(Candidate& entry, const QString& path, const std::stop_token& stop)
    {
        os::File target(path, Mode::Replace);
        if (!inflateInto(&target, entry, stop)) {
            if (stop.stop_requested())
                return;
            damaged();
        }
        if (durable_)
            target.sync();
    }

    /// Waits until `done` holds, and meanwhile tells the progress how far inflating has come.
    /// Throws when the user asks to stop.
    template <class Done>
    void waitReporting(Done done)
    {
        for (bool over = false; !over;) {
            std::unique_lock lock(guard_);
            over = finished_.wait_for(lock, std::chrono::milliseconds(50), done);
            lock.unlock();
            const std::int64_t consumed = std::min<std::int64_t>(consumed_, steps());
            if (!progress_.step(consumed - std::exchange(reported_, consumed)))
                throw Error("Operatiunea a fost oprita!");
        }
    }

    const QString path_;
    Progress& progress_;
    const bool durable_;
    QByteArray bytes_;
    std::vector<Candidate> candidates_;
    /// Where the chain has come to.
    std::atomic<std::int64_t> reached_ = 0;
    std::atomic<std::int64_t> consumed_ = 0;
    std::int64_t reported_ = 0;
    std::mutex guard_;
    std::condition_variable finished_;
};

} // namespace

QStringList ListeazaFisiere(const QString& folder)
{
    QStringList names;
    for (QDirIterator entry(folder, QDir::Files | QDir::Hidden); entry.hasNext();) {
        if (entry.nextFileInfo().size() > 0)
            names << entry.fileName();
    }
    return names;
}

void ScrieArhiva(const QString& folder, const QString& archivePath, Progress& progress)
{
    const QStringList names = ListeazaFisiere(folder);
    std::int64_t total = 0;
    for (const QString& name : names)
        total += QFileInfo(folder + '/' + name).size();
    progress.start("Salvez datele...", total);

    const QString beside = archivePath + ".tmp";
    const auto cleanUp = qScopeGuard([&] { QFile::remove(beside); });
    {
        os::File archive(beside, Mode::Replace);
        ArchiveWriter writer(archive, progress);
        writer.addNumber(qint32(names.size()));
        for (const QString& name : names)
            writer.addFile(folder + '/' + name);
        archive.sync();
    }
    os::renameFile(beside, archivePath);
}

void DesfaArhiva(const QString& archivePath, const QString& folder, Progress& progress,
                 const QString& progressText, bool durable, const ArchiveCheck& check)
{
    ArchiveReader reader(archivePath, progress, durable);
    progress.start(progressText, reader.steps());
    reader.extractInto(folder, check);
}

Error damagedArchive(const QString& archivePath)
{
    return Error(QString("Arhiva %1 este deteriorata!").arg(QFileInfo(archivePath).fileName()));
}

QString bareFileName(const QString& name)
{
    static const QRegularExpression separator(R"([/\\:])");
    // Windows drops the dots and blanks that end a name, and some names are devices in every folder.
    static const QRegularExpression unfit(R"(^[. ]*$|[\x00-\x1f]|^(CON|PRN|AUX|NUL|COM\d|LPT\d) *(\.|$))",
                                          QRegularExpression::CaseInsensitiveOption);
    const QString bare = name.mid(name.lastIndexOf(separator) + 1);
    return bare.contains(unfit) ? QString() : bare;
}

} // namespace zumiro
