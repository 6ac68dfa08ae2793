#pragma once

#include <QDeadlineTimer>

#include <functional>

namespace zumiro::net {

/// Why an exchange ended before its time.
enum class Failure { Broken, TimedOut, Stopped };

struct NetworkError : std::exception {
    explicit NetworkError(Failure why) : failure(why) {}
    const char* what() const noexcept override { return "the network exchange failed"; }

    Failure failure;
};

/// Processes events until `ready`. Throws NetworkError at the deadline, or when an event sets `stop`.
void waitUntil(const std::function<bool()>& ready, QDeadlineTimer deadline, const bool& stop);

} // namespace zumiro::net
