#pragma once

#include "core/ui/kit/handlers.h"
#include "core/ui/kit/progress_window.h"

namespace zumiro {

/// Makes a list under the progress window, which is gone by the time a failure is shown under the title.
inline void produce(const QString& title, const std::function<void(Progress&)>& list)
{
    ui::guarded(title, [&] {
        TContor contor;
        list(contor);
    });
}

} // namespace zumiro
