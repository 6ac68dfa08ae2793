#pragma once

#include "collections/rules/receipt.h"
#include "core/ui/kit.h"

namespace zumiro {

/// Every receipt that was cancelled, with the amounts that it had.
class TFChitAnul : public Dialog {
public:
    explicit TFChitAnul(Desktop& desktop);

    void ShowChitAnulate();

private:
    Grid<Receipt>* const SMDBGrid1;
    Grid<Chitante>* const SMDBGrid2;
};

} // namespace zumiro
