#include "core/store/backup/archive.h"

#include "platform/base/code_page.h"
#include "platform/base/error.h"
#include "platform/os/file.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtEndian>

#include <zlib.h>

namespace zumiro {
namespace {

using Mode = os::File::Mode;

constexpr qsizetype bufferSize = 256 * 1024;
constexpr qint32 longestName = 1024;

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
        if (size > std::numeric_limits<qint32>::max())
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

class ArchiveReader {
public:
    ArchiveReader(const QString& path, Progress& progress) : archive_(path, Mode::Read), progress_(progress)
    {
        if (inflateInit(&stream_) != Z_OK)
            throw std::bad_alloc();
    }
    ArchiveReader(const ArchiveReader&) = delete;
    ~ArchiveReader() { inflateEnd(&stream_); }

    void extractInto(const QString& folder)
    {
        const qint32 count = takeNumber();
        for (qint32 entry = 0; entry < count; ++entry) {
            const qint32 nameLength = takeNumber();
            require(nameLength > 0 && nameLength <= longestName);
            const QString name = bareFileName(CodePage::windows1250().decode(take(nameLength)));
            const qint32 size = takeNumber();
            require(!name.isEmpty() && size >= 0);
            os::File target(folder + '/' + name, Mode::Replace);
            inflateInto(target, size);
        }
        // Bytes left over are files that the count denies.
        require(count <= 0 || position_ == archive_.size());
    }

private:
    void require(bool sound) const
    {
        if (!sound)
            throw Error(
                QString("Arhiva %1 este deteriorata!").arg(QDir::toNativeSeparators(archive_.path())));
    }

    QByteArray take(qint32 count)
    {
        const QByteArray bytes = archive_.read(position_, count);
        require(bytes.size() == count);
        position_ += count;
        return bytes;
    }

    qint32 takeNumber() { return qFromLittleEndian<qint32>(take(sizeof(qint32)).constData()); }

    /// Only inflating tells where a stream ends; zlib checks its Adler-32 there.
    void inflateInto(os::File& target, std::int64_t size)
    {
        inflateReset(&stream_);
        stream_.avail_in = 0;
        std::int64_t written = 0;
        for (int status = Z_OK; status != Z_STREAM_END;) {
            if (stream_.avail_in == 0) {
                stream_.next_in = bytesOf(input_);
                stream_.avail_in = uInt(archive_.read(position_, std::span(input_.data(), input_.size())));
            }
            const uInt offered = stream_.avail_in;
            stream_.next_out = bytesOf(output_);
            stream_.avail_out = bufferSize;
            status = inflate(&stream_, Z_NO_FLUSH);
            const qsizetype produced = bufferSize - stream_.avail_out;
            require((status == Z_OK || status == Z_STREAM_END) && written + produced <= size);
            target.write(written, {output_.constData(), std::size_t(produced)});
            written += produced;
            position_ += offered - stream_.avail_in;
            progress_.step(offered - stream_.avail_in);
        }
        require(written == size);
    }

    const os::File archive_;
    Progress& progress_;
    std::int64_t position_ = 0;
    z_stream stream_{};
    QByteArray input_{bufferSize, Qt::Uninitialized};
    QByteArray output_{bufferSize, Qt::Uninitialized};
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
                 const QString& progressText)
{
    progress.start(progressText, QFileInfo(archivePath).size());
    ArchiveReader(archivePath, progress).extractInto(folder);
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
