#pragma once

#include <QString>

#include <stdexcept>

namespace zumiro {

/// A failure that the user is told about. The message is Romanian and complete.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace zumiro
