/*
 * Plays the remote end of a backup exchange: one listener serves a small HTTP page holding the
 * address of the other, which speaks in frames. Qt signals drive both, so nothing is answered
 * unless an event loop runs. take() records the login and gathers the request, then sendResponse()
 * sends the next queued answer, bent by the current fault. The request buffer belongs to the
 * service, not to a connection, so exchanges must not overlap.
 */
#include "tests/core/backup/fake_service.h"

#include "core/store/backup/remote_service.h"
#include "core/store/settings_file.h"

#include <QTcpSocket>
#include <QTimer>

namespace zumiro::test {

using net::Frame;

namespace {

void serve(QTcpServer& server, const std::function<void(QTcpSocket&)>& onData)
{
    QObject::connect(&server, &QTcpServer::newConnection, [&server, onData] {
        QTcpSocket* client = server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [client, onData] { onData(*client); });
    });
}

} // namespace

FakeService::FakeService(const Folders& folders)
{
    const QHostAddress host(quint32(0x7F400000 + QCoreApplication::applicationPid() % 0x400000));
    EXPECT_TRUE(web_.listen(QHostAddress::LocalHost) && service_.listen(host, RemoteService::port));
    page = host.toString().toLatin1() + "\r\n";
    // The system picks this port during listen(), so the setting can be written only afterwards.
    writeLocalSetting(folders, "CONST", "AdresaWebServer",
                      QString("http://127.0.0.1:%1/ip.txt").arg(web_.serverPort()));

    serve(web_, [this](QTcpSocket& client) {
        pageRequest = client.readAll();
        client.write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(page.size()) + "\r\n\r\n" +
                     page);
        client.disconnectFromHost();
    });
    serve(service_, [this](QTcpSocket& client) {
        while (const auto frame = Frame::takeFrom(client))
            take(client, *frame);
    });
}

void FakeService::respond(const QByteArray& lines, const QByteArray& name, const QByteArray& attached)
{
    const QByteArray announcement = "#ATTACH " + name + " : " + QByteArray::number(attached.size()) + "\r\n";
    // With an empty name the attached bytes are still appended, so a caller can put its own
    // #ATTACH lines into lines.
    responses_.push_back(lines + "\r\n" + (name.isEmpty() ? QByteArray() : announcement) + "/END\r\n" +
                         attached);
}

void FakeService::take(QTcpSocket& client, const Frame& frame)
{
    const auto accept = [&] { client.write(Frame{Frame::Accept}.bytes()); };
    if (frame.kind == Frame::UserName) {
        userName = frame.payload;
    } else if (frame.kind == Frame::Room) {
        room = frame.payload;
        if (fault == Fault::RefusesLogin)
            client.disconnectFromHost();
        else if (fault != Fault::SilentAtLogin)
            accept();
    } else if (frame.kind == Frame::Stream) {
        // A new announcement drops whatever a request that was cut short left in the buffer.
        announced_ = frame.announcedSize();
        description = frame.payload.mid(8);
        arriving_.clear();
        accept();
    } else if (fault == Fault::CutsRequest) {
        client.disconnectFromHost();
    } else if ((arriving_ += frame.payload).size() == announced_) {
        // Reached only once the gathered size equals the announced one; data frames before that
        // get no answer.
        requests << arriving_;
        accept();
        if (fault != Fault::NeverResponds)
            sendResponse(client);
    }
}

void FakeService::sendResponse(QTcpSocket& client)
{
    QByteArray response = "/END\r\n";
    if (!responses_.empty()) {
        response = responses_.front();
        responses_.pop_front();
    }
    if (fault == Fault::DripsResponse) {
        client.write(Frame::announcing(response.size(), "raspuns").bytes());
        // The socket owns the timer, so the dripping ends with it.
        auto* drip = new QTimer(&client);
        QObject::connect(drip, &QTimer::timeout, [&client, response, sent = qsizetype(0)]() mutable {
            if (sent < response.size())
                client.write(Frame{Frame::Data, response.mid(sent++, 1)}.bytes());
        });
        drip->start(dripEvery);
        return;
    }
    if (fault != Fault::CutsBeforeResponse) {
        // SendsTooMuch announces one byte less than it sends; a cut or stalled response announces
        // 1000 more, so the 6 bytes of a bare "/END" line go out as 1006.
        const int lie = fault == Fault::SendsTooMuch ? -1 : fault == Fault::None ? 0 : 1000;
        client.write(Frame::announcing(response.size() + lie, "raspuns").bytes());
        for (qsizetype at = 0; at < response.size(); at += Frame::largestPayload)
            client.write(Frame{Frame::Data, response.mid(at, Frame::largestPayload)}.bytes());
    }
    if (fault != Fault::StallsResponse)
        client.disconnectFromHost();
}

} // namespace zumiro::test
