/*
 * Tells the time from the system, or from one stopped moment that the whole process shares.
 */
#include "platform/os/clock.h"

namespace zumiro::os {
namespace {

std::optional<QDateTime> stoppedAt;

} // namespace

QDateTime now()
{
    return stoppedAt ? *stoppedAt : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setClock(std::optional<QDateTime> moment)
{
    stoppedAt = std::move(moment);
}

} // namespace zumiro::os
