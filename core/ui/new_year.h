#pragma once

#include "core/store/new_year/take_over.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Offers an administrator whose register is still empty to start from the previous year's data.
/// True when they were taken over, and the program must end.
bool offerNewYear(Desktop& desktop);

class TImportSelect : public Dialog {
public:
    explicit TImportSelect(Desktop& desktop);

    std::optional<ImportChoices> AlegeImport();

private:
    QCheckBox* const RamasiteOk =
        ui::checkBox("RamasiteOk", "Preia lista de ramasite calculata la 1.ian.a.c.", true);
    QCheckBox* const TaxeOk = ui::checkBox("TaxeOk", "Preia taxele restante din anul trecut", true);
};

} // namespace zumiro
