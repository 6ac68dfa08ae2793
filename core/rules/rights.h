#pragma once

#include "core/rules/user.h"

namespace zumiro {

/// What not every level may do. Its entry is hidden from the others, and the work itself refuses them
/// too, since code and the windows that all levels share reach it as well.
enum class Restricted : std::uint8_t {
    Administrare,
    /// The taxpayer register.
    Registru,
    /// Saving and restoring the data folder, the backup at closing time included.
    SalvareRestaurare,
    /// The account with the remote backup service: sending, fetching, its password.
    CopieLaDistanta,
    VerificareBaze,
    PreluareRegistruAgricol,
    /// The land comparison, whose borderouri change what the register taxes.
    ComparaTerenuri,
    /// Editing or restoring the templates, which every document of their kind follows.
    ModeleListare,
    /// Adding, changing or deleting a levy: a changed account rewrites the past receipts of the levy.
    NomenclatorCreante,
};

/// Whether a user of this level may run the action. Nobody logged in may run none.
bool mayRun(Grad level, Restricted action);

/// The title under which the action is refused.
QString captionOf(Restricted action);

} // namespace zumiro
