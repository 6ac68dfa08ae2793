#pragma once

#include "collections/rules/enforcement_kind.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Asks the number and the date of a document. Each operator has a numbering of their own.
class TAddInsF : public Dialog {
public:
    explicit TAddInsF(Desktop& desktop);

    /// Stores nothing: the number is used up together with the row that records the document.
    bool CereNumarNotaSomatie(EnforcementKind kind);
    /// For a document that no register records. Accepting moves on the numbering kept under its title.
    bool CereNumar(const QString& title);

    // As last accepted.
    std::int64_t number() const { return NR->whole(); }
    QDate date() const { return DinData->date(); }

private:
    bool ask(const QString& caption, const QString& subject, const QString& button, const QString& counter);
    bool check() override;

    TNumericEdit* const NR = ui::numericEdit("NR", 9'999'999'999, 10);
    QDateEdit* const DinData = ui::dateEdit("DinData");
    QPushButton* AddInsB = nullptr;
};

} // namespace zumiro
