#pragma once

#include "core/rules/progress.h"
#include "core/store/session.h"
#include "enforcement/rules/rolls/debt_borderouri.h"
#include "enforcement/rules/rolls/tax_rolls.h"

// Each of these reads the tables, makes its workbook, shows it and gives the file.

namespace zumiro {

QString MatricolaTeren(Session& session, const RollSelection& selection, Progress& progress);
QString MatricolaCumulata(Session& session, const TaxpayerFilter& filter, Progress& progress);
/// An Error when no building is selected.
QString MatricolaCladiri(Session& session, const RollSelection& selection, Progress& progress);
QString CladiriNeevaluate(Session& session, PersonType type, EvaluationState state, Progress& progress);

QString BorderouDetaliat(Session& session, const BorderouChoice& choice, Progress& progress);
/// On three sheets: every line, those that add to the debt, and the others.
QString BorderouriCumulate(Session& session, Period period, Progress& progress);
QString BorderouCentralizator(Session& session, Period period, Progress& progress);

} // namespace zumiro
