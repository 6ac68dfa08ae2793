#pragma once

#include "core/rules/rows.h"
#include "core/rules/taxes.h"

#include <array>
#include <vector>

namespace zumiro {

/// Everything of a taxpayer file that the yearly assessment turns into debts.
struct Property {
    Pag1 extravilan;
    std::vector<Pag2> buildings;
    Pag4 intravilan;
    std::vector<AutoDet> vehicles;
    Pag7 otherFees;
    Pag8 opening;
};

// The captions of the register's pages are also the names of the assessed lines, by which a later
// assessment finds them again: none can change without leaving a line behind.

/// The rows of Pag1::L.
inline const std::array<QString, 11> extravilanLineNames = {
    "Teren arabil",
    "Pasuni - fanete",
    "Vie pe rod",
    "Vie pana la intrarea pe rod",
    "Livada pe rod",
    "Livada pana la intrarea pe rod",
    "Fond forestier sau alt teren",
    "Teren de constructii",
    "Teren neproductiv",
    "Teren cu apa, fara amenajari piscicole",
    "Teren cu amenajari piscicole",
};

/// The rows of Pag4::AL.
inline const std::array<QString, 8> intravilanLineNames = {
    "Teren arabil", "Pasune", "Faneata", "Vie", "Livada", "Neproductiv", "Padure", "Teren cu ape"};

inline const QString yardsLineName = QStringLiteral("Curti cu constructii");
inline const QString buildingsLineName = QStringLiteral("Cladiri");

/// Pag7::LIN.
inline const std::array<QString, 6> otherFeeLineNames = {"Concesionari", "Iluminat", "Salubritate",
                                                         "PSI",          "Paza",     "Vehicule lente"};

/// Pag8::LIN after those of the four taxes.
inline const auto feeArrearsLineNames = std::span(openingBalanceLevies).subspan<4>();

} // namespace zumiro
