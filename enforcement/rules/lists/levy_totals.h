#pragma once

#include "collections/rules/account.h"
#include "core/rules/progress.h"
#include "enforcement/rules/lists/list_sources.h"
#include "enforcement/rules/selections.h"

// The lists that sum up by levy.

namespace zumiro {

struct OpeningTotal {
    QString GRUPA;
    QString CODCL;
    Lei LR;     ///< arrears, net of credits
    Lei LRMAJ;  ///< penalties carried over
    Lei LRMAJC; ///< January's penalty on the arrears
    Lei CUR;    ///< the year's amount before exemptions
};

/// What there was to collect on 1 January, by levy and budget account, taxes first.
std::vector<OpeningTotal> openingTotals(const ListSources& town);

struct OutstandingTotal {
    QString GRUPA;
    QString TIP;
    Lei RAM;
    Lei CUR;
    Lei AVANS; ///< overpayments, positive
    Lei MAJ;
};

/// What is still to collect on the day, by levy and person type.
std::vector<OutstandingTotal> outstandingTotals(const TownAccounts& town, const TaxpayerFilter& filter,
                                                QDate date, Progress& progress);

struct CollectionRate {
    QString GRUPA;
    QString TIP;
    Lei MAT0; ///< the tax of the roll
    Lei DEBITE;
    Lei SCAZ;
    Lei BONIF;
    Lei INCAS;
};

/// How much of the year's taxes has come in, by levy and person type.
std::vector<CollectionRate> collectionRates(const ListSources& town, Progress& progress);

struct AnalyticLine {
    const Gospodar* owner = nullptr;
    QString GRUPA;
    int NRPERS = 0;
    Lei LR;
    Lei CURENT;
    Lei SOLDF;

    /// Whatever the balance went down by counts as collected.
    Lei INCAS() const { return LR + CURENT - SOLDF; }
};

/// One line for each taxpayer with a roll number and each of his levies, by locality, person type and name.
std::vector<AnalyticLine> analyticLines(const ListSources& town, const LevySelection& selection);
/// The levies that those lines can have, sorted.
QStringList analyticLevies(const ListSources& town);

} // namespace zumiro
