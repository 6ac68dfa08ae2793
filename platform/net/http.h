#pragma once

#include "platform/net/waiting.h"

#include <QByteArray>

namespace zumiro::net {

/// A page of a few lines, never from a cache. Throws NetworkError, also for a longer page.
QByteArray fetchShortPage(const QString& url, const QByteArray& userAgent, QDeadlineTimer deadline,
                          const bool& stop);

} // namespace zumiro::net
