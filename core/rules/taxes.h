#pragma once

#include "core/rules/rows.h"

#include <array>
#include <span>

namespace zumiro {

// The names under which the four taxes stand in every GRUPA column.
inline const QString impozitCladiri = QStringLiteral("Impozit pe cladiri");
inline const QString impozitIntravilan = QStringLiteral("Impozit pe teren intravilan");
inline const QString impozitExtravilan = QStringLiteral("Impozit pe teren extravilan");
inline const QString impozitTransport = QStringLiteral("Impozit pe mijloace de transport");

inline const std::array<QString, 5> GrupeImpozite = {impozitCladiri, impozitIntravilan, impozitExtravilan,
                                                     impozitTransport, QStringLiteral("Alte taxe")};

/// Whose arrears each of Pag8::LIN holds. The first four, the taxes, also have a PEN and a SOLD.
inline const std::array<QString, 11> openingBalanceLevies = {impozitExtravilan,
                                                             impozitCladiri,
                                                             impozitIntravilan,
                                                             impozitTransport,
                                                             "Vehicule lente",
                                                             "Taxa pe pasune",
                                                             "Concesionari",
                                                             "Iluminat",
                                                             "Salubritate",
                                                             "PSI",
                                                             "Paza"};

/// 1 to 4 for the four taxes in any letter case, 5 for every other levy.
int IndexGrupa(const QString& GRUPA);

/// Whether the levy is one of the four taxes, as opposed to a fee or a fine.
inline bool isTax(const QString& GRUPA)
{
    return IndexGrupa(GRUPA) <= 4;
}

/// The levy's budget account for a natural or a legal person; empty for an unknown levy.
QString CodClasificare(std::span<const CODCL> levies, const QString& GRUPA, bool naturalPerson);

inline bool isNaturalPerson(const Gospodar& taxpayer)
{
    return taxpayer.TIP == u"FIZICA";
}

/// The two days on which the instalments of a year's taxes fall due.
QDate Termen1(int year);
QDate Termen2(int year);

/// The first and the last day of the fiscal year.
QDate PrimaZiAn();
QDate UltimaZiAn();
bool inFiscalYear(QDate day);

} // namespace zumiro
