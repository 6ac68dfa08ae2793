#pragma once

#include "core/rules/selection.h"

// What the user chose before a list is made.

namespace zumiro {

// The entries that stand for no restriction. Some lists print them in their headings.
inline const QString allLocalitiesEntry = QStringLiteral(" * toate *");
inline const QString anyPersonEntry = QStringLiteral("* indiferent *");
inline const QString anyOperatorEntry = QStringLiteral("* TOATE *");
/// The taxpayers without an operator indicator.
inline const QString noOperatorEntry = QStringLiteral("* LIPSA *");

/// For the rolls and the lists of arrears and overpayments.
struct RollSelection : TaxpayerFilter {
    /// The option whose caption, and meaning, each list gives.
    bool SiZero = false;
    bool AdresaSort = false;
};

/// For the lists to collect.
struct CollectCriteria {
    struct AmountRange {
        Lei SumMin;
        Lei SumMax;
    };

    TaxpayerFilter taxpayers;
    QDate DataC;
    QString IndOp = anyOperatorEntry;
    bool SiPlusuri = false;
    bool SiZero = false;
    std::optional<AmountRange> SumLim;
};

/// For the list of fines and the analytic situation.
struct LevySelection {
    /// Empty for every levy, where the list offers that.
    QString Grupa;
    PersonType type = PersonType::Any;
    bool DoarCuSold = false;
};

} // namespace zumiro
