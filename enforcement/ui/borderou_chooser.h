#pragma once

#include "core/ui/kit.h"
#include "enforcement/rules/rolls/debt_borderouri.h"

namespace zumiro {

/// Offers every borderou. The period limits only the lines that are then listed, and is kept between uses.
class TBordSelect : public Dialog {
public:
    explicit TBordSelect(Desktop& desktop);

    std::optional<BorderouChoice> AlegeBorderou();

private:
    bool check() override;

    Grid<BorderouTotal>* const SMDBGrid1;
    QDateEdit* const DeLa = ui::dateEdit("DeLa");
    QDateEdit* const PanaLa = ui::dateEdit("PanaLa");
};

} // namespace zumiro
