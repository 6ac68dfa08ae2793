#pragma once

#include "core/rules/grouping.h"
#include "core/rules/rows.h"
#include "core/rules/settings.h"
#include "register/rules/agriculture/register_rows.h"

namespace zumiro {

/// The land by the taxpayer files: that of 1 January, and the year's purchases and sales.
struct TaxedLand {
    std::vector<Gospodar> taxpayers;
    ByTaxpayer<Pag1> extravilan;
    ByTaxpayer<Pag4> intravilan;
    ByTaxpayer<Debit> documents;
    std::vector<DefZone> zones;
};

/// The land by the agricultural register, in the fiscal year.
struct RegisteredLand {
    std::vector<RaHousehold> households;
    std::vector<RaLand> land;
};

/// A category of land on which the two disagree. Yards are in square metres, the rest in hectares.
struct LandDifference {
    Id IDGOS = -1; ///< -1 when only the register has the roll number
    QString LOCALIT;
    QString NUMEP;
    QString ZONA;
    QString ROL;
    /// Several files have the roll number, and nothing tells whose the difference is.
    bool sharedRoll = false;
    bool extravilan = false;
    QString CATEG;
    int NRLIN = 0; ///< the row on its page, from 1; 0 for yards
    Fixed TSUP;    ///< by the taxpayer files
    Fixed RSUP;    ///< by the register

    QString TIP() const { return extravilan ? "extravilan" : "intravilan"; }
    Fixed DIF() const { return TSUP - RSUP; }
};

bool isLandPurchaseOrSale(const Debit& document);

/// By the text of the roll number alone, since the register's localities need not be ours.
/// In the order of roll number, TIP and row.
std::vector<LandDifference> compareLand(const TaxedLand& taxed, const RegisteredLand& registered,
                                        const Settings& settings);

/// A debit borderou adds the land that the files lack, a decrease borderou takes away their surplus.
enum class LandBorderou { Debit, Decrease };

/// Whether the difference gets a document in that borderou.
bool isSettledBy(const LandDifference& difference, LandBorderou borderou);

/// The purchase or the sale that settles it, without its key. It moves land only, no money.
Debit settlingDocument(const LandDifference& difference, std::int64_t NR, QDate today);

} // namespace zumiro
