#pragma once

#include "core/rules/rows.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Cash paid in or out against a document other than a receipt. The dialog stores the entry itself,
/// so that a failed write leaves it open with what was typed.
class TFAddOper : public Dialog {
public:
    explicit TFAddOper(Desktop& desktop);

    // Each gives the entry as stored; nothing when the user gave up.
    std::optional<RegCasa> AdaugaOperatie(const QString& title);
    std::optional<RegCasa> ModificaOperatie(const RegCasa& entry);

private:
    void GolesteOperatie();
    std::optional<RegCasa> ask(const QString& title);
    bool check() override;

    RegCasa entry_;
    bool isNew_ = false;

    TNumericF* const Nr = ui::numericF("Nr", 10, 0);
    QComboBox* const DocJus = ui::sized(ui::editableCombo("DocJus", 50), 380);
    QDateEdit* const DataOp = ui::dateEdit("DataOp");
    QComboBox* const TipOp = ui::combo("TipOp", {"INCASARE", "PLATA"});
    TNumericF* const Suma = ui::numericF("Suma", 8, 0);
};

} // namespace zumiro
