/*
 * Declares the import of an agricultural register backup and the dialog that asks which parts to
 * take.
 */
#pragma once

#include "core/ui/kit.h"
#include "register/store/agriculture/import.h"

namespace zumiro {

/// The whole import, from the choice of the backup on.
void PreluareRegistruAgricol(Desktop& desktop);

class TPelvoni2020Sel : public Dialog {
public:
    explicit TPelvoni2020Sel(Desktop& desktop);

    // Gives nothing when the clerk cancels; otherwise land, buildings or both are chosen.
    std::optional<RaImportChoice> ArataPelvoni2020Sel(qsizetype positions);

private:
    bool check() override;

    QLabel* const NrPozitii = ui::valueLabel("NrPozitii");
    QCheckBox* const Terenuri = ui::checkBox("Terenuri", "Preia terenurile", true);
    QCheckBox* const Constructii = ui::checkBox("Constructii", "Preia constructiile", true);
};

} // namespace zumiro
