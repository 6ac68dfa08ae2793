#pragma once

#include "collections/rules/receipt.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Corrects the date, the series and the number of a posted receipt.
class TFModiChit : public Dialog {
public:
    explicit TFModiChit(Desktop& desktop);

    /// True when the change was stored.
    bool change(const Receipt& receipt);

private:
    bool check() override;

    Id receipt_ = 0;
    /// Whether it is a cash receipt, and the day it bore when the dialog opened.
    bool cash_ = false;
    QDate date_;
    QDateEdit* const DinData = ui::dateEdit("DinData");
    QLineEdit* const Seria = ui::upperEdit("Seria", 10);
    TNumericF* const Numar = ui::numericF("Numar", 10, 0);
};

} // namespace zumiro
