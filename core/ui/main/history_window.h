/*
 * Declares a dialog that lists the action log for the scope its caller names.
 */
#pragma once

#include "core/store/action_log.h"
#include "core/ui/kit.h"

namespace zumiro {

/// The action log.
class TLogView : public Dialog {
public:
    explicit TLogView(Desktop& desktop);

    void ArataIstoric(LogScope scope);

private:
    Grid<Log>* const Istoric;
};

} // namespace zumiro
