#pragma once

#include "core/store/database.h"

// Land bought or sold during a year is only a debit document until the next year begins.

namespace zumiro {

/// The purchases and sales of the previous year, by taxpayer.
std::vector<Debit> loadTransfers(Transaction& previous);

/// Adds what was bought to the register and takes off what was sold. A document that cannot be
/// applied changes nothing; a line about each of those is returned.
QStringList AplicaCumparariVanzari(WriteTransaction& tx, const std::vector<Debit>& transfers);

} // namespace zumiro
