#pragma once

#include "core/rules/selection.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Asks for a first and a last day. Both start as today, and then stay as the user left them.
class PeriodDialog : public Dialog {
public:
    void setPeriod(const Period& period);

protected:
    /// The `option` stands under the two days, with its caption when it has one.
    PeriodDialog(Desktop& desktop, const QString& caption, const QString& confirmCaption,
                 const QString& optionCaption, QWidget* option);

    std::optional<Period> ask(bool showOption);

    QWidget* const option_;

private:
    bool check() override;

    QDateEdit* const Data0 = ui::dateEdit("Data0");
    QDateEdit* const Data1 = ui::dateEdit("Data1");
};

struct PeriodWithTransfers : Period {
    /// False when the box was not shown.
    bool ViramInclusiv = false;
};

class TFAlegePerioada : public PeriodDialog {
public:
    explicit TFAlegePerioada(Desktop& desktop);

    std::optional<PeriodWithTransfers> AlegePerioada(bool showTransfers);
};

struct PeriodWithPersonType : Period {
    /// `Any` when the list was not shown.
    PersonType TipPF = PersonType::Any;
};

class TSelPerPF : public PeriodDialog {
public:
    explicit TSelPerPF(Desktop& desktop);

    std::optional<PeriodWithPersonType> CerePerioadaTip(bool showPersonType);
};

} // namespace zumiro
