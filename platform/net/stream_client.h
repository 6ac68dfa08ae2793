#pragma once

#include "platform/net/frame.h"
#include "platform/net/waiting.h"

#include <QTcpSocket>

namespace zumiro::net {

/// One connection, over which one stream is sent and one received. Every call processes events while
/// it waits, and throws NetworkError. Destroying the client drops the connection.
class StreamClient {
public:
    /// Gives the stream's bytes from the offset on: at least one and at most `most`.
    using Source = std::function<QByteArray(qint64 offset, qint64 most)>;
    using Sink = std::function<void(qint64 offset, const QByteArray& bytes)>;

    /// The deadline holds until the answer is announced. Setting `stop` ends any wait.
    StreamClient(QDeadlineTimer deadline, const bool& stop);

    void connect(const QString& host, quint16 port, const QByteArray& userName, const QByteArray& room);
    /// Returns when the server says that it has all of it.
    void send(qint64 size, const QByteArray& description, const Source& source);
    /// The size of the server's stream.
    qint64 awaitAnswer();
    /// A server silent for longer than `silence`, or not done by `end`, counts as gone.
    void receive(qint64 size, std::chrono::milliseconds silence, QDeadlineTimer end, const Sink& sink);

private:
    void wait(const std::function<bool()>& ready);
    Frame expect(Frame::Kind kind);

    QTcpSocket socket_;
    QDeadlineTimer deadline_;
    const bool& stop_;
};

} // namespace zumiro::net
