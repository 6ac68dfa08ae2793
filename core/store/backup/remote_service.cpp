/*
 * Carries out one exchange with the backup service and reads the list of archives that it may send
 * back. Transmite gets the server's host from the configured page, connects with the account,
 * streams the commands and the archive, and saves the answer to a temporary file, which
 * ParseazaRaspuns splits into a result and attachments in the temporary folder. takeStoredArchives
 * then reads its table from that folder, so it comes after Transmite, with the response that this
 * returned. Network failures on the way to the service are turned into an Error with a text for
 * the user.
 */
#include "core/store/backup/remote_service.h"

#include "core/rules/edition.h"
#include "core/rules/texts.h"
#include "core/store/output_files.h"
#include "core/store/session.h"
#include "core/store/settings_file.h"
#include "platform/base/dates.h"
#include "platform/base/error.h"
#include "platform/net/http.h"
#include "platform/net/stream_client.h"

#include <QScopeGuard>

#include <cmath>

namespace zumiro {
namespace {

using net::Failure;

QByteArray encoded(const QString& text)
{
    return CodePage::windows1250().encode(text);
}

void Conecteaza(net::StreamClient& client, const QString& host, const Credentials& account,
                const Settings& settings)
{
    const QString place = CurataSpatii(settings.text("LocalitateaLab") + '/' + settings.text("JudetulLab"));
    // The edition fills three digits before the e-mail, with no separator: edition 7 and "a@b"
    // give "007a@b".
    const QString userName = QString::number(IdEditie).rightJustified(3, '0') + account.email;
    // The password is padded with spaces to 40 characters, so that the place begins at a fixed
    // position, and the whole to 140. Padding does not cut a longer text.
    const QString room = QString(account.password.leftJustified(40) + place).leftJustified(140);
    try {
        client.connect(host, RemoteService::port, encoded(userName), encoded(room));
    } catch (const net::NetworkError& error) {
        throw Error(error.failure == Failure::Broken ? "Serverul nu raspunde!"
                                                     : "Timp de asteptare prea mare!");
    }
}

void sendRequest(net::StreamClient& client, const QStringList& commands,
                 const std::optional<os::File>& archive, Progress& progress)
{
    const auto archiveSize = archive ? std::optional(archive->size()) : std::nullopt;
    const QByteArray lines = ScrieComanda(commands, archiveSize);
    const qint64 size = lines.size() + archiveSize.value_or(0);
    progress.start("Transmit comanda...", size);
    // Lines and archive are sent as one stream, and a piece never spans both. With 100 bytes of
    // lines and an archive of 1000, a call for offset 0 gets at most those 100 bytes, and offset
    // 100 reads the archive from its byte 0. Without an archive the announced size ends with the
    // lines, so the second branch is not reached.
    client.send(size, "\"trimit\"", [&](qint64 offset, qint64 most) {
        const QByteArray piece =
            offset < lines.size() ? lines.mid(offset, most) : archive->read(offset - lines.size(), most);
        progress.step(piece.size());
        return piece;
    });
}

void receiveResponse(net::StreamClient& client, const QString& path, std::chrono::milliseconds longestSilence,
                     QDeadlineTimer end, Progress& progress)
{
    progress.start("Astept raspuns...", 0);
    const qint64 size = client.awaitAnswer();
    progress.start("Primesc raspunsul...", size);
    os::File response(path, os::File::Mode::Replace);
    try {
        client.receive(size, longestSilence, end, [&](qint64 offset, const QByteArray& block) {
            response.write(offset, block);
            progress.step(block.size());
        });
    } catch (const net::NetworkError& error) {
        // A service that falls silent halfway has broken the transfer; one that keeps sending a byte
        // now and then has run out of the exchange's time.
        throw net::NetworkError(error.failure == Failure::TimedOut && !end.hasExpired() ? Failure::Broken
                                                                                        : error.failure);
    }
}

/// Why the transfer failed, once the service has let us in.
const char* transferFailure(Failure failure, QDeadlineTimer end)
{
    if (failure == Failure::Broken)
        return "Eroare la transmisie.";
    // receiveResponse has already turned a mere silence into Broken, so a TimedOut from it means
    // that the exchange's time is over.
    return failure == Failure::TimedOut && end.hasExpired() ? "Timp de asteptare prea mare!"
                                                            : "Oprire fortata.";
}

/// From days since 30 December 1899, with the time as their fraction.
QDateTime momentOf(double days)
{
    constexpr std::int64_t secondsInADay = 24 * 60 * 60;
    // Written as a negation so that NaN fails too. Such a value gives an invalid date and time,
    // not an error.
    if (!(days > 0 && days < 1e6))
        return {};
    // Rounded to whole seconds before the day is split off, so that a time just short of midnight
    // carries into the next day: 1.999999 days become 172800 seconds, which is day 2 at 00:00, and
    // 45000.25 is day 45000 at 06:00.
    const std::int64_t seconds = std::llround(days * secondsInADay);
    return {fromDayNumber(seconds / secondsInADay), QTime(0, 0).addSecs(int(seconds % secondsInADay))};
}

} // namespace

const char* const noRemoteService = "Nu este setat niciun serviciu de copii la distanta!\n"
                                    "Adresa lui (AdresaWebServer) se scrie in Local.set.";

bool isRemoteServiceSet(const Folders& folders)
{
    return !readLocalSetting(folders, "CONST", "AdresaWebServer").trimmed().isEmpty();
}

// Empty for every way of having no host: no page set, a network failure, a stop by the user or an
// unsuitable text. The caller tells a stop from the rest by Oprire.
QString RemoteService::AdresaServer() const
{
    const QString page = readLocalSetting(session_.folders, "CONST", "AdresaWebServer");
    if (page.isEmpty())
        return {};
    try {
        const QByteArray text =
            net::fetchShortPage(page, "Sugestii", QDeadlineTimer(longestSilence), Oprire).trimmed();
        // The limits of 7 to 20 bytes apply to the whole trimmed page, before its first line is
        // taken, so a longer page is refused even if that line is short.
        return text.size() > 6 && text.size() <= 20 ? QString::fromLatin1(text.split('\n').front().trimmed())
                                                    : QString();
    } catch (const net::NetworkError&) {
        return {};
    }
}

ServiceResponse RemoteService::Transmite(const Credentials& account, const QStringList& commands,
                                         Progress& progress, const QString& archivePath)
{
    // A stop asked for during an earlier exchange must not end this one.
    Oprire = false;
    std::optional<os::File> archive;
    if (!archivePath.isEmpty())
        archive.emplace(archivePath, os::File::Mode::Read);

    if (!isRemoteServiceSet(session_.folders))
        throw Error(noRemoteService);
    progress.start("Verific conexiunea...", 0);
    const QString host = AdresaServer();
    if (host.isEmpty())
        throw Error(Oprire ? "Oprire fortata." : "Nu aveti internet!");

    progress.start("Conectare Server...", 0);
    // Counts from here, after the page was fetched under a limit of its own, and bounds the
    // connection as well as the transfer.
    const QDeadlineTimer end(longestExchange);
    net::StreamClient client(std::min(QDeadlineTimer(Asteptare), end), Oprire);
    Conecteaza(client, host, account, session_.settings);

    const QString FisierRaspuns = FisierTemporar(session_.folders, "Primit", ".cmd");
    // Set before the transfer, so the raw response goes whether the exchange succeeds, breaks off
    // or cannot be parsed. The attachments taken out of it stay for the caller.
    const auto cleanUp = qScopeGuard([&] { QFile::remove(FisierRaspuns); });
    try {
        sendRequest(client, commands, archive, progress);
        receiveResponse(client, FisierRaspuns, longestSilence, end, progress);
    } catch (const net::NetworkError& error) {
        throw Error(transferFailure(error.failure, end));
    }
    return ParseazaRaspuns(FisierRaspuns, session_.folders.CaleTemp);
}

std::vector<StoredArchive> takeStoredArchives(const Folders& folders, const ServiceResponse& response)
{
    const QString name = "Stoc.dbf";
    if (!response.attachments.contains(name, Qt::CaseInsensitive))
        return {};
    // Declared before the database and its transaction, so it runs after both are destroyed, and
    // the table is removed only once they are done with it.
    const auto cleanUp = qScopeGuard([&] { QFile::remove(os::actualPath(folders.CaleTemp + '/' + name)); });

    Database received(folders.CaleTemp, Database::Owner::OtherProgram);
    ReadTransaction tx(received);
    const dbase::Table& list = tx.table(name);
    std::vector<StoredArchive> archives;
    for (auto cursor = list.scan(); cursor.next();) {
        // The id goes into commands and names a file, so it may be nothing but a whole number.
        const Fixed id = list.field("IDSTOC").readNumber(cursor.record());
        // One id with a fraction, such as 12.5, refuses the entire list, not just its row.
        if (id != id.whole())
            throw Error("Lista salvarilor primita de la server este deteriorata!");
        archives.push_back({id.whole(), momentOf(list.field("DATAORA").readReal(cursor.record())),
                            list.field("OBS").readText(cursor.record())});
    }
    return archives;
}

} // namespace zumiro
