#pragma once

#include "collections/rules/account.h"
#include "core/rules/selection.h"

namespace zumiro {

/// What is owed on one levy, fee or debit document. A credit or a decrease is negative.
struct NoteLine {
    QString DENUM;
    QString CONT; ///< budget account
    Lei REST;
    Lei CURENT;
    Lei PENAL;
};

/// What a payment note or a payment notice tells a taxpayer.
struct PaymentNote {
    Gospodar taxpayer;
    /// They add up to the total.
    std::vector<NoteLine> lines;
    Lei total;
};

/// No bonus is promised: the note does not know when it will be paid.
PaymentNote paymentNote(const Account& account, QDate date, std::span<const CODCL> levies);

/// Who gets a note in a run.
struct NoteSelection {
    /// Empty for every locality.
    QString SATUL;
    RollRange rolls;
    /// Empty for every operator indicator.
    QString INDOP;
    /// The day for which the amounts are worked out.
    QDate DataAzi;
    /// The least and the greatest total. Without them, whoever owes anything gets a note.
    std::optional<std::pair<Lei, Lei>> amounts;

    bool admits(const Gospodar& taxpayer) const;
    bool admitsTotal(Lei total) const;
};

/// In the order of the roll numbers. Throws Error when the selection names no taxpayer, whatever they owe.
std::vector<PaymentNote> paymentNotes(const TownAccounts& town, std::span<const CODCL> levies,
                                      const NoteSelection& selection);

/// The number of a run's first note, and the day on which all are registered.
struct NoteRegistration {
    std::int64_t NrInreg = 1;
    QDate DataInreg;
};

} // namespace zumiro
