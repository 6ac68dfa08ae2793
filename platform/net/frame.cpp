/*
 * Turns frames into bytes and back, taking a frame out of the device only once the whole of it has
 * arrived, so that callers may simply ask again.
 */
#include "platform/net/frame.h"

#include <QIODevice>
#include <QtEndian>

namespace zumiro::net {
namespace {

constexpr qsizetype headSize = 3;

template <class Number>
QByteArray littleEndian(Number number)
{
    QByteArray bytes(sizeof number, Qt::Uninitialized);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

} // namespace

Frame Frame::announcing(qint64 size, const QByteArray& description)
{
    return {Stream, littleEndian(size) + description};
}

qint64 Frame::announcedSize() const
{
    // A payload under eight bytes would otherwise be read past its end.
    const bool sound = kind == Stream && payload.size() >= qsizetype(sizeof(qint64));
    return sound ? qFromLittleEndian<qint64>(payload.constData()) : -1;
}

QByteArray Frame::bytes() const
{
    // The length field has 16 bits: a payload of 65536 bytes would go out with the length 0.
    Q_ASSERT(payload.size() <= largestPayload);
    return char(kind) + littleEndian(quint16(payload.size())) + payload;
}

std::optional<Frame> Frame::takeFrom(QIODevice& device)
{
    const QByteArray head = device.peek(headSize);
    if (head.size() < headSize)
        return std::nullopt;
    // The length follows the kind's letter: the bytes 02 01 mean 258, so 261 must have arrived.
    const qsizetype length = qFromLittleEndian<quint16>(head.constData() + 1);
    if (device.bytesAvailable() < headSize + length)
        return std::nullopt;
    device.skip(headSize);
    return Frame{Kind(head[0]), device.read(length)};
}

} // namespace zumiro::net
