#pragma once

#include "core/rules/progress.h"
#include "core/store/session.h"
#include "enforcement/rules/procedure/payment_notes.h"

namespace zumiro {

/// Writes one workbook with a page for each note, records the notes, and gives the file.
/// A failure leaves neither the workbook, nor a row, nor a used number.
QString GenereazaNotePlata(Session& session, std::span<const PaymentNote> notes,
                           const NoteRegistration& registration, Progress& progress);

/// The payment notice, which no register records. Gives the file.
QString ListeazaFormular1(const Session& session, const PaymentNote& notice,
                          const NoteRegistration& registration);

} // namespace zumiro
