#pragma once

#include <QStringList>

#include <optional>

// A request to the backup service and its response have one shape: command lines, a line
// "#ATTACH name : size" for each attached file, the line "/END", then the files back to back.

namespace zumiro {

/// The lines of a request, to be followed by the archive if its size is given. They may hold a
/// password, so they go from memory to the service and never into a file.
QByteArray ScrieComanda(const QStringList& commands, std::optional<std::int64_t> archiveSize = {});

struct ServiceResponse {
    /// When set, the rest of the response was not read.
    bool wrongPassword = false;
    /// Whether the account still waits for the code sent by e-mail.
    std::optional<bool> needsVerification;
    std::optional<QString> createdOn;
    /// For the user to see: the first few.
    QStringList messages;
    /// The names of the files written.
    QStringList attachments;
};

/// Reads a response file and writes its attachments into the folder. Throws Error, and leaves none of
/// them, when it does not hold exactly the bytes that it announces or one cannot be written.
ServiceResponse ParseazaRaspuns(const QString& path, const QString& folder);

} // namespace zumiro
