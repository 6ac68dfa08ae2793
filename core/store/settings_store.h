#pragma once

#include "core/store/database.h"
#include "core/store/session.h"

namespace zumiro {

/// Loads `session.settings` from the table Ini, Zumiro.set and the registry. A data folder that has
/// no Ini yet leaves them as they are. The switches kept per user are the current user's, and
/// ADMIN's while nobody is logged in.
void IncarcaSetari(Session& session);

/// The settings as the table Ini and Zumiro.set hold them, without the folders; those of a new
/// installation when there is no Ini yet. Reads only.
Settings storedSettings(Transaction& tx, const Session& session);

/// Stores all but the folders, and makes them the session's settings.
void SalveazaSetari(Session& session, const Settings& settings);

/// Makes the table Ini anew, with a row for each setting that is typed or picked from a list.
void CreeazaIni(WriteTransaction& tx, const Settings& settings);

/// The key of section SERVER that says "DA" once the next year has been started from this one.
QString closedYearKey(int year);

} // namespace zumiro
