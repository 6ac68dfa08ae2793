/*
 * Runs the event loop in place until a condition holds, with a timer so that a silent network
 * cannot outlast the deadline by much.
 */
#include "platform/net/waiting.h"

#include <QCoreApplication>
#include <QTimer>

namespace zumiro::net {

void waitUntil(const std::function<bool()>& ready, QDeadlineTimer deadline, const bool& stop)
{
    QTimer alarm; // wakes the loop to look at the deadline
    alarm.start(50);
    // A condition met late still counts, as the deadline is looked at last.
    while (!stop && !ready()) {
        if (deadline.hasExpired())
            throw NetworkError(Failure::TimedOut);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (stop)
        throw NetworkError(Failure::Stopped);
}

} // namespace zumiro::net
