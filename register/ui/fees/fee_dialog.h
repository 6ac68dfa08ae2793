#pragma once

#include "core/ui/kit.h"
#include "register/rules/fees.h"

namespace zumiro {

/// One fee or fine: `ResetTaxa`, perhaps `fill`, `ShowTaxa`, and then `entry` for `addFee` or `changeFee`.
class TFTaxe : public Dialog {
public:
    explicit TFTaxe(Desktop& desktop);

    /// The document number stays, since a borderou has many lines.
    void ResetTaxa();
    void fill(const Datorii& fee);
    bool ShowTaxa(const QString& title);
    FeeEntry entry() const;

private:
    bool check() override;
    void CoduriClasClick();

    QDateEdit* const DINDATA = ui::dateEdit("DINDATA");
    QComboBox* const CreantaBox = ui::combo("CreantaBox");
    TNumericF* const Nr = ui::numericF("Nr", 10, 0);
    QLineEdit* const DOCJUS = ui::textEdit("DOCJUS", 50);
    TNumericF* const Suma = ui::numericF("Suma", -6, 0);
    TNumericF* const Rest = ui::numericF("Rest", -6, 0);
    TNumericF* const Reduc = ui::numericF("Reduc", -6, 0);
};

} // namespace zumiro
