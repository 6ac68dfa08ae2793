#include "core/rules/rights.h"

#include <algorithm>

namespace zumiro {

namespace {

struct Right {
    Restricted action;
    const char* caption;
    /// This level and those above it may run the action: ADMIN is above OPERATOR DE ROL, who is
    /// above CASIER.
    Grad lowest;
};

// The cashier is kept out of all that changes the register, the data folder or what every document
// says; the operator out of the settings, the hand corrections of debts and the wholesale import.
constexpr Right rights[] = {
    {Restricted::Administrare, "Administrare", Grad::Admin},
    {Restricted::Registru, "Gospodarii -Roluri-", Grad::OperatorDeRol},
    {Restricted::SalvareRestaurare, "Salvare - Restaurare", Grad::OperatorDeRol},
    {Restricted::CopieLaDistanta, "Copie / Recupereaza date la Distanta", Grad::OperatorDeRol},
    {Restricted::VerificareBaze, "Verificare baze", Grad::Admin},
    {Restricted::PreluareRegistruAgricol, "Preluare date din Registru Agricol 2025-2029", Grad::Admin},
    {Restricted::ComparaTerenuri, "Compara terenuri", Grad::OperatorDeRol},
    {Restricted::ModeleListare, "Modele listare - Editare", Grad::OperatorDeRol},
    {Restricted::NomenclatorCreante, "Nomenclator Coduri clasificare bugetara", Grad::OperatorDeRol},
};

const Right& rightOf(Restricted action)
{
    return *std::ranges::find(rights, action, &Right::action);
}

} // namespace

bool mayRun(Grad level, Restricted action)
{
    return level != Grad::Necunoscut && level <= rightOf(action).lowest;
}

QString captionOf(Restricted action)
{
    return rightOf(action).caption;
}

} // namespace zumiro
