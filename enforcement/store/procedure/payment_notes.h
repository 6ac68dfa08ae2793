#pragma once

#include "core/store/database.h"
#include "enforcement/rules/procedure/payment_notes.h"

namespace zumiro {

/// The localities in which something was assessed, sorted.
QStringList assessedLocalities(Database& db);

/// See `paymentNotes`.
std::vector<PaymentNote> loadPaymentNotes(Database& db, const NoteSelection& selection);
PaymentNote loadPaymentNote(Database& db, Id IDGOS, QDate date);

/// Records one note, and gives its IDINS.
Id AdaugaNotaPlata(WriteTransaction& tx, const Gospodar& taxpayer, std::int64_t NR, QDate DINDATA, Lei SUMA,
                   const QString& OPERAT);

/// Records all or none, numbered in their order; the operator's numbering goes on from the last.
void addPaymentNotes(Database& db, std::span<const PaymentNote> notes, const NoteRegistration& registration,
                     const QString& OPERAT);
void deletePaymentNote(Database& db, Id IDINS);

} // namespace zumiro
