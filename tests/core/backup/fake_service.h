#pragma once

#include "core/store/folders.h"
#include "platform/net/frame.h"

#include <QTcpServer>

#include <chrono>
#include <deque>

namespace zumiro::test {

/// The backup service and the page that names it, on a loopback address of this process's own, so
/// that tests running side by side can all use the real port.
class FakeService {
public:
    enum class Fault {
        None,
        RefusesLogin,
        SilentAtLogin,
        CutsRequest,
        CutsBeforeResponse,
        NeverResponds,
        CutsResponse,
        StallsResponse,
        SendsTooMuch,
        DripsResponse, ///< one byte at a time, each within the silence allowed
    };

    /// Writes the page's address into the installation's settings.
    explicit FakeService(const Folders& folders);

    /// Queues a response file; with none queued the service answers a bare "/END".
    void respond(const QByteArray& lines, const QByteArray& name = {}, const QByteArray& attached = {});

    Fault fault = Fault::None;
    std::chrono::milliseconds dripEvery{100};
    QByteArray page;

    QByteArray pageRequest;
    QByteArray userName;
    QByteArray room;
    QByteArray description;
    QByteArrayList requests;

private:
    void take(QTcpSocket& client, const net::Frame& frame);
    void sendResponse(QTcpSocket& client);

    std::deque<QByteArray> responses_;
    QByteArray arriving_;
    qint64 announced_ = 0;
    QTcpServer web_;
    QTcpServer service_;
};

} // namespace zumiro::test
