#pragma once

#include "core/rules/rows.h"

#include <QDate>

// Which debit documents bear late-payment penalties, and how much. The desk, the new year's carry-over,
// the notes, the lists and the annexes all ask here, so that each paper shows what the desk collects.

namespace zumiro {

/// A purchase, an increase and a fee debited during the year add to what is owed and are late from their
/// PENDATA on. A sale or a reduction takes off, and bears none even when a correction left it above 0.
bool bearsPenalties(const Debit& debit);

/// The penalty that the document bears on the day `at`: none for a taxpayer spared penalties.
Lei debitPenalty(const Debit& debit, QDate at, bool noPenalties);

} // namespace zumiro
