/*
 * Writes an action to the log and turns a failure to do so into a warning.
 */
#include "core/ui/log_done.h"

#include "core/store/action_log.h"
#include "core/ui/kit/message.h"
#include "platform/base/error.h"

namespace zumiro {

void logDone(Session& session, const QString& ROL, const QString& action)
{
    // Only `Error` is caught; an exception of another type still reaches the caller.
    try {
        LogActiune(session, ROL, action);
    } catch (const Error& error) {
        showWarning("Istoric actiuni",
                    "Operatiunea a fost memorata, dar nu a putut fi trecuta in istoric!\n" + error.message());
    }
}

} // namespace zumiro
