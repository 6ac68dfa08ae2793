#pragma once

#include "register/ui/window/typed_page.h"

namespace zumiro {

/// What the taxpayer owed, or had paid in excess, on 1 January.
class ArrearsPage : public RowPage<Pag8> {
public:
    explicit ArrearsPage(Desktop& desktop);

private:
    void checkFields() const override;

    struct TaxFields {
        TNumericEdit* arrears;
        TNumericEdit* penalties;
        TNumericEdit* credit;
    };
    std::vector<TaxFields> taxes_;
};

} // namespace zumiro
