#pragma once

#include "register/ui/window/file_page.h"

namespace zumiro {

/// The vehicles of a file, each with its tax. They are changed in the vehicle register.
class VehiclesPage : public FilePage {
public:
    explicit VehiclesPage(Desktop& desktop);

private:
    void load(const Gospodar& taxpayer) override;
    void DetAutoBClick();
    void FisaCalcAutoBClick();

    Grid<AutoDet>* const DetGrid;
    QLabel* const Obs = ui::label("AutoObs");
    QPushButton* const FisaCalcAutoB =
        ui::button("FisaCalcAutoB", "Fisa de calcul", Icon::Calculator, [this] { FisaCalcAutoBClick(); });
};

} // namespace zumiro
