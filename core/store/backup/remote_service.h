#pragma once

#include "core/rules/progress.h"
#include "core/store/backup/command_file.h"
#include "core/store/backup/credentials.h"

#include <QDateTime>

#include <chrono>

namespace zumiro {

struct Folders;
struct Session;

/// The remote service that keeps copies of the archives; docs/backup.md tells how it is spoken to.
class RemoteService {
public:
    static constexpr quint16 port = 1235;

    explicit RemoteService(const Session& session) : session_(session) {}

    /// From connecting until the response begins to arrive.
    std::chrono::milliseconds Asteptare = std::chrono::seconds(60);
    /// For the page with the service's address, and between two blocks of the response.
    std::chrono::milliseconds longestSilence = std::chrono::seconds(30);
    /// From connecting until the last byte of the response, so that a service which keeps sending
    /// a byte now and then cannot hold the window for ever.
    std::chrono::milliseconds longestExchange = std::chrono::minutes(30);

    /// One exchange, during which events are processed. The response's attachments go into "Temp".
    /// Throws Error with the reason when no sound response came.
    ServiceResponse Transmite(const Credentials& account, const QStringList& commands, Progress& progress,
                              const QString& archivePath = {});

    /// Makes the exchange under way fail.
    void stop() { Oprire = true; }

private:
    QString AdresaServer() const;

    const Session& session_;
    bool Oprire = false;
};

/// As delivered no service is set: `AdresaWebServer` is empty, and nothing is sent anywhere.
bool isRemoteServiceSet(const Folders& folders);
/// Why nothing can be sent then, which is not that the computer is offline.
extern const char* const noRemoteService;

/// An archive that the service holds.
struct StoredArchive {
    std::int64_t IDSTOC = 0;
    QDateTime DATAORA;
    QString OBS;
};

/// Reads the list that the response brought into "Temp", if it brought one, and deletes its file.
std::vector<StoredArchive> takeStoredArchives(const Folders& folders, const ServiceResponse& response);

} // namespace zumiro
