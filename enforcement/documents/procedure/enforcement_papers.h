#pragma once

#include "core/store/session.h"
#include "enforcement/store/procedure/summonses.h"

// The RTF documents of the procedure. They stay in the program folder, and each function gives its file.

namespace zumiro {

/// The summons followed by its enforcement title.
QString ListeazaSomatie(Session& session, const SummonsFile& file);

/// The title, the notice to the debtor and the address to the bank or the employer.
QString ListeazaPoprire(Session& session, const Popriri& garnishment, const Gospodar& taxpayer,
                        std::span<const SomDet> lines);

QString ListeazaConfirmare(const Session& session, const Confirm& confirmation);

} // namespace zumiro
