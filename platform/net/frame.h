#pragma once

#include <QByteArray>

#include <optional>

class QIODevice;

// What travels to and from the backup service; docs/backup.md shows a whole exchange.

namespace zumiro::net {

/// On the wire: the kind's letter, the payload's length in two bytes, little-endian, and the payload.
struct Frame {
    enum Kind : char {
        UserName = 'U',
        Room = 'R',
        Accept = 'A',
        /// Announces a stream: its size in eight bytes, little-endian, then a description.
        Stream = 'S',
        Data = 'D',
    };
    static constexpr qsizetype largestPayload = 65535;

    Kind kind;
    QByteArray payload;

    static Frame announcing(qint64 size, const QByteArray& description);
    /// Negative unless this is a sound announcement.
    qint64 announcedSize() const;

    QByteArray bytes() const;
    /// The next frame, once all of it has arrived.
    static std::optional<Frame> takeFrom(QIODevice& device);
};

} // namespace zumiro::net
