#pragma once

#include "core/rules/settings.h"
#include "enforcement/rules/audit/annex_town.h"

// Annexes A1 to A3 show land and buildings at the rates now in force, before any exemption.

namespace zumiro {

/// One taxpayer's land of one category and one classification.
struct LandAnnexLine {
    const Gospodar* owner;
    /// From 1 as on the land pages; 0 for yards with buildings.
    int category;
    Fixed area;
    QString RANG;
    QString ZONA;
    Lei SUMA; ///< with two decimals
};

/// A1 a
std::vector<LandAnnexLine> extravilanAnnex(const AnnexTown& town, const std::vector<Pag1>& pages,
                                           const Settings& settings);
/// A1 b
std::vector<LandAnnexLine> intravilanAnnex(const AnnexTown& town, const std::vector<Pag4>& pages,
                                           const Settings& settings);

struct BuildingAnnexLine : OwnedRow<Pag2> {
    /// Only a building marked so, although the tax also takes an unmarked one for a dwelling.
    bool residential;
    Fixed COTAHCL; ///< the council's rate, in percent
    Lei SUMA;      ///< with two decimals, which round to the whole lei that the assessment charges
};

/// A2 for natural persons, A3 for legal ones.
std::vector<BuildingAnnexLine> buildingAnnex(const AnnexTown& town, const std::vector<Pag2>& buildings,
                                             PersonType type, const Settings& settings);

inline constexpr int constructionKinds = 14;
/// Which of A2's kinds of construction, from 1, a building is. The register tells neither brick from
/// concrete nor a basement from an attic, so their kinds never occur.
int constructionKind(const Pag2& building);

} // namespace zumiro
