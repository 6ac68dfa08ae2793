#pragma once

#include "core/rules/rows.h"

#include <optional>

class QComboBox;

// What the register's buttons for fees and fines do, from the first question to the stored row. A
// failure is shown here; the caller reloads its list afterwards, whatever happened.

namespace zumiro {

class Desktop;

/// Gives the IDDAT of the new row, if one was added.
std::optional<Id> AddTaxaClick(Desktop& desktop, Id IDGOS);
void EditTaxaClick(Desktop& desktop, const Datorii& fee);
void DelTaxaClick(Desktop& desktop, const Datorii& fee);

// For the locality chosen in the register's filter, whose first item stands for all of them.
void AddTaxaToti(Desktop& desktop, QComboBox* SatCombo);
void AddAllTaxa2Click(Desktop& desktop, QComboBox* SatCombo);

} // namespace zumiro
