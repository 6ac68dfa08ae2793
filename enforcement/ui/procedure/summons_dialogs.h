/*
 * Declares a common base for dialogs about one summons, and two dialogs built on it. The base
 * keeps its labels private, so derived classes reach them only through setFields() in the
 * constructor and ask() at each showing.
 */
#pragma once

#include "core/rules/rows.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Names a summons, and asks something about it.
class SummonsDialog : public Dialog {
protected:
    using Dialog::Dialog;

    void setFields(const std::vector<ui::Captioned>& fields);
    bool ask(const Somatii& summons);

private:
    QLabel* const NumeP = ui::valueLabel("NumeP");
    QLabel* const ROL = ui::valueLabel("ROL");
    QLabel* const NR = ui::valueLabel("NR");
    QLabel* const DinData = ui::valueLabel("DinData");
};

class TConfirmareF : public SummonsDialog {
public:
    explicit TConfirmareF(Desktop& desktop);

    struct Delivery {
        QDate date;
        QString mode;
    };
    std::optional<Delivery> CereConfirmare(const Somatii& summons);

private:
    bool check() override;

    QDateEdit* const DataConf = ui::dateEdit("DataConf");
    QComboBox* const TipConf = ui::combo("TipConf", {"POSTA", "INTERNET"});
    // Belongs to the summons being asked about; CereConfirmare() renews it at each call.
    QDate earliest_;
};

class TSomAnul : public SummonsDialog {
public:
    explicit TSomAnul(Desktop& desktop);

    // Gives the cleaned reason, or nothing when the dialog is not accepted. Cancelling the summons
    // itself is left to the caller.
    std::optional<QString> CereMotiv(const Somatii& summons);

private:
    bool check() override;
    QString reason() const;

    QComboBox* const Motiv = ui::editableCombo("Motiv", 32);
};

} // namespace zumiro
