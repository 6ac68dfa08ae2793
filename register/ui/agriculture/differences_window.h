/*
 * Declares the window that lists land differences and posts them, and the function that opens it.
 * Debit and decrease share the same code, told apart by the kind in their set of controls.
 */
#pragma once

#include "core/ui/kit.h"
#include "register/rules/agriculture/land_differences.h"

namespace zumiro {

/// Compares the land with the agricultural register's, and shows the differences.
void ComparaTerenClick(Desktop& desktop);

class TDifTRA : public Dialog {
public:
    explicit TDifTRA(Desktop& desktop);

    void ShowDiferente(std::vector<LandDifference> differences);

private:
    // Copying this copies only pointers, so a copy still acts on the same widgets.
    struct BorderouControls {
        LandBorderou kind;
        TNumericF* number;
        QPushButton* button;
    };

    BorderouControls borderouControls(LandBorderou kind, const QString& prefix);
    void showRows(std::vector<LandDifference> differences);
    void ActiveazaBorderouri();
    void post(const BorderouControls& borderou);

    Grid<LandDifference>* const SMDBGrid1;
    QLabel* const GreyNote =
        ui::named(ui::note("Randurile gri nu intra in borderouri: ROL-ul lor nu este un numar "
                           "sau apartine mai multor contribuabili."),
                  "GreyNote");
    // Built during construction, so borderouControls must not rely on members that are not yet
    // initialised.
    const BorderouControls BD = borderouControls(LandBorderou::Debit, "BD");
    const BorderouControls BS = borderouControls(LandBorderou::Decrease, "BS");
};

} // namespace zumiro
