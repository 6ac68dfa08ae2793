/*
 * Carries out the client's side of an exchange over one socket, called in the order connect, send,
 * awaitAnswer, receive. All waiting goes through wait, which also notices a lost connection, and
 * expect adds to it the taking of one frame of a required kind. A frame of another kind or a size
 * out of range ends the exchange as Failure::Broken.
 */
#include "platform/net/stream_client.h"

namespace zumiro::net {
namespace {

/// Neither a fast server nor a large archive may fill the memory.
constexpr qint64 mostBuffered = 4 * Frame::largestPayload;
constexpr qint64 largestAnswer = qint64(1) << 31;

void require(bool sound)
{
    if (!sound)
        throw NetworkError(Failure::Broken);
}

} // namespace

StreamClient::StreamClient(QDeadlineTimer deadline, const bool& stop) : deadline_(deadline), stop_(stop)
{
    socket_.setReadBufferSize(mostBuffered);
}

void StreamClient::connect(const QString& host, quint16 port, const QByteArray& userName,
                           const QByteArray& room)
{
    socket_.connectToHost(host, port);
    wait([this] { return socket_.state() == QAbstractSocket::ConnectedState; });
    socket_.write(Frame{Frame::UserName, userName}.bytes() + Frame{Frame::Room, room}.bytes());
    expect(Frame::Accept);
}

void StreamClient::send(qint64 size, const QByteArray& description, const Source& source)
{
    socket_.write(Frame::announcing(size, description).bytes());
    expect(Frame::Accept);
    // A stream of 100000 bytes goes out as pieces of at most 65535 and 34465; an empty stream has
    // no Data frame, only the two Accepts.
    for (qint64 sent = 0; sent < size;) {
        const QByteArray piece = source(sent, std::min<qint64>(size - sent, Frame::largestPayload));
        require(!piece.isEmpty() && socket_.state() == QAbstractSocket::ConnectedState);
        socket_.write(Frame{Frame::Data, piece}.bytes());
        sent += piece.size();
        // Holds the source back until fewer than 262140 bytes are queued.
        wait([this] { return socket_.bytesToWrite() < mostBuffered; });
    }
    expect(Frame::Accept);
}

qint64 StreamClient::awaitAnswer()
{
    const qint64 size = expect(Frame::Stream).announcedSize();
    require(size >= 0 && size <= largestAnswer);
    return size;
}

void StreamClient::receive(qint64 size, std::chrono::milliseconds silence, QDeadlineTimer end,
                           const Sink& sink)
{
    for (qint64 received = 0; received < size;) {
        // Each frame gets a fresh allowance of silence, cut off at the end; this replaces the
        // constructor's deadline.
        deadline_ = std::min(QDeadlineTimer(silence), end);
        const QByteArray piece = expect(Frame::Data).payload;
        // An empty piece would never bring the loop to its end, and a longer one would overrun the
        // announced size.
        require(!piece.isEmpty() && piece.size() <= size - received);
        sink(received, piece);
        received += piece.size();
    }
}

void StreamClient::wait(const std::function<bool()>& ready)
{
    const auto readyOrGone = [&] {
        // Asked before the state, since the last frames may still lie in the buffer when the
        // server has already closed.
        const bool isReady = ready();
        require(isReady || socket_.state() != QAbstractSocket::UnconnectedState);
        return isReady;
    };
    waitUntil(readyOrGone, deadline_, stop_);
}

Frame StreamClient::expect(Frame::Kind kind)
{
    std::optional<Frame> frame;
    wait([&] { return (frame = Frame::takeFrom(socket_)).has_value(); });
    require(frame->kind == kind);
    return *frame;
}

} // namespace zumiro::net
