/*
 * Turns a permission test into an answer for the caller, telling the user of a refusal on the way.
 */
#include "core/ui/rights.h"

#include "core/ui/kit/message.h"

namespace zumiro {

bool refusedAtThisLevel(const Session& session, Restricted action)
{
    const bool refused = !mayRun(session.UtilizatorCurent.GRAD, action);
    if (refused)
        showError(captionOf(action), "Nu aveti treaba aici.");
    return refused;
}

} // namespace zumiro
