#pragma once

class QString;

// Saving and restoring as the user sees them, wherever they were asked for.

namespace zumiro {

struct Session;

/// `CreeazaArhiva` under the progress window. When it answers false, the user has been told.
bool saveArchive(Session& session, const QString& archivePath);

/// Restores the data folder and tells the user how it went. After true the program must end.
bool RestaureazaArhiva(Session& session, const QString& archivePath);

} // namespace zumiro
