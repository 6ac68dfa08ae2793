#pragma once

#include "platform/base/fixed.h"

#include <QByteArray>

namespace zumiro {

/// XML in UTF-8 with every tag and every attribute on a line of its own.
class XmlLines {
public:
    /// Markup, written as it is.
    void line(QByteArrayView markup) { bytes_.append(markup).append("\r\n"); }

    /// The value is escaped, and loses the characters that XML cannot hold.
    void attribute(QByteArrayView name, QStringView value);
    void attribute(QByteArrayView name, Fixed value) { attribute(name, value.toString()); }
    /// Trimmed, and left out when blank.
    void optionalAttribute(QByteArrayView name, QStringView value);

    QByteArray take() { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

} // namespace zumiro
