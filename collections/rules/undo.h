#pragma once

#include "collections/rules/posting.h"

// What a posting keeps so that it can be cancelled, and what cancelling does with it.

namespace zumiro {

struct UndoSnapshot {
    std::vector<UndelSold> balances;
    std::vector<UndelDat> fees;
    std::vector<UndelDebit> debits;
};

/// The rows that the posting is about to write, as they still are.
UndoSnapshot snapshotOf(const Posting& posting, Id IDANUL);

// A row may have been assessed again or edited since the payment. That change shows in the columns
// that no payment touches, and it outlives the cancellation.
void restore(SoldCalc& row, const UndelSold& before);
void restore(Datorii& row, const UndelDat& before);
void restore(Debit& row, const UndelDebit& before);

/// A cancelled line keeps its place, so that its number stays accounted for.
void markCancelled(Chitante& line);

/// The rows of ChitAnul for a receipt that is about to be cancelled.
std::vector<ChitAnul> cancelledCopy(const Receipt& receipt);

} // namespace zumiro
