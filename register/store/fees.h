#pragma once

#include "core/rules/progress.h"
#include "platform/dbase/database.h"
#include "register/rules/fees.h"

namespace zumiro {

/// Gives the new row's IDDAT.
Id addFee(dbase::Database& db, Id IDGOS, const FeeEntry& entry);

// `shown` is the row as the user saw it. When another computer has since taken a payment on it or
// changed it, these throw Error and write nothing.
void changeFee(dbase::Database& db, const Datorii& shown, const FeeEntry& entry);
void deleteFee(dbase::Database& db, const Datorii& shown);

/// Charges every household that the fee concerns, or none. Tells how many.
int addLocalityFee(dbase::Database& db, const QString& locality, const LocalityFee& fee, Progress& progress);

/// Sets Pag7::LIN[fee] of every household of the locality; the next assessment makes it a debt.
void setLocalityQuantity(dbase::Database& db, const QString& locality, int fee, Fixed quantity);

} // namespace zumiro
