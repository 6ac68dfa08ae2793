#pragma once

#include "collections/rules/receipt.h"
#include "core/store/session.h"

namespace zumiro {

/// Shows or prints the receipt, as the settings say, if it is of a kind that is printed. The receipt
/// is already stored, so a failure is only told.
void ListeazaChitanta(const Session& session, const Receipt& receipt);

void ListeazaAnulate(const Session& session, std::span<const Receipt> cancelled);

} // namespace zumiro
