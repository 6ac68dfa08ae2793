/*
 * Declares the dialog that gathers the conditions for issuing declarations and returns them as one
 * `DeclarationSelection`.
 */
#pragma once

#include "core/ui/kit.h"
#include "register/rules/declaration_selection.h"

namespace zumiro {

class TSelROL : public Dialog {
public:
    explicit TSelROL(Desktop& desktop);

    // Gives nothing if the user cancels, so the caller must test the result before using it.
    std::optional<DeclarationSelection> CereSelectieDeclaratii(const QString& title);

private:
    bool check() override;

    QComboBox* const SatulX = ui::combo("SatulX");
    QComboBox* const TipPers = ui::combo("TipPers", {"FIZICA", "JURIDICA"});
    TNumericF* const ROL0 = ui::numericF("ROL0", 10, 0);
    TNumericF* const ROL1 = ui::numericF("ROL1", 10, 0);
    TNumericF* const NrAct = ui::numericF("NrAct", 10, 0);
    QCheckBox* const AdresaSort = ui::checkBox("AdresaSort", "Ordonare dupa adresa");
};

} // namespace zumiro
