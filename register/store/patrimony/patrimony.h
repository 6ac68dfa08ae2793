#pragma once

#include "core/rules/grouping.h"
#include "core/store/database.h"

namespace zumiro {

/// All the property of the town, as the tax agency asks for it.
struct TownPatrimony {
    /// By locality, then by the text of the roll number.
    std::vector<Gospodar> owners;
    ByTaxpayer<AutoDet> vehicles;
    ByTaxpayer<Pag1> extravilan;
    ByTaxpayer<Pag4> intravilan;
    ByTaxpayer<Pag2> buildings;
};

TownPatrimony loadPatrimony(Database& db);

/// Who signs the report.
struct PatrimonyDeclarant {
    QString surname;
    QString givenName;
    QString position;
};

PatrimonyDeclarant loadDeclarant(Database& db);
void saveDeclarant(Database& db, const PatrimonyDeclarant& declarant);

} // namespace zumiro
