#pragma once

#include "core/documents/rtf_replace.h"
#include "core/rules/rows.h"
#include "core/store/session.h"

// The desk's letters. Each fills the data folder's template into "Temp" and gives the file.

namespace zumiro {

/// The markers that name the town hall and the taxpayer, followed by the document's `own`.
RtfFields letterFields(const Settings& settings, const Gospodar& taxpayer, const RtfFields& own);

/// "Aviz de inspectie fiscala"
QString writeInspectionNotice(const Session& session, const Gospodar& taxpayer);
/// "Angajament de plata"
QString writePaymentUndertaking(const Session& session, const Gospodar& taxpayer, Lei debt, QDate today);
/// "Sistare urmarire"
QString writeEnforcementLifting(const Session& session, const Gospodar& taxpayer, QDate today);

} // namespace zumiro
