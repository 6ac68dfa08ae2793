#pragma once

#include "register/ui/window/typed_page.h"

namespace zumiro {

/// The quantities of the fees that are assessed every year.
class OtherFeesPage : public RowPage<Pag7> {
public:
    explicit OtherFeesPage(Desktop& desktop);
};

} // namespace zumiro
