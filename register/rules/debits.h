#pragma once

#include "core/rules/rows.h"

#include <QStringList>

// The documents that add to a tax or take from it during the year. They leave the property pages as
// they are: the desk collects each on its own.

namespace zumiro {

/// In the order of GrupeImpozite.
enum class DebitTax { Unknown = -1, Buildings, Intravilan, Extravilan, Vehicles };

/// The texts of Debit::CATEG.
inline const QStringList debitKinds = {"Cumparare", "Vanzare", "Reducere", "Majorare", "Taxa"};

/// A decrease is negative and belongs to a decrease borderou.
inline bool isDecrease(const QString& CATEG)
{
    return CATEG == u"Vanzare" || CATEG == u"Reducere";
}

inline bool isPurchaseOrSale(const QString& CATEG)
{
    return CATEG == u"Cumparare" || CATEG == u"Vanzare";
}

inline bool hasHadReceipt(const Debit& debit)
{
    return debit.SUMAC != debit.SUMAINI;
}

/// A decrease can always be deleted.
inline bool canBeDeleted(const Debit& debit)
{
    return debit.SUMAINI <= 0 || !hasHadReceipt(debit);
}

/// What a document of this tax can concern. Inside the built-up area the yards come first.
QStringList debitCategories(DebitTax tax);

/// A document as the clerk types it.
struct DescriereDebit {
    QDate DINDATA;
    DebitTax tax = DebitTax::Unknown;
    QString CATEG;
    QString DOCJUS;
    std::int64_t NR = 0;
    Lei amount;       ///< without the sign of a decrease
    int category = 0; ///< in debitCategories(tax); -1 for one that is not there
    QString zone;
    Fixed area;
    Fixed capacity;
    Fixed pieces;

    bool operator==(const DescriereDebit&) const = default;
};

/// The row of a document on which nothing was collected yet, without its key and its taxpayer.
Debit BuildDebitList(const DescriereDebit& typed);

/// The way back, for changing a document.
DescriereDebit describeDebit(const Debit& debit);

/// What was collected stays collected.
Debit changedDebit(const Debit& old, const DescriereDebit& typed);

} // namespace zumiro
