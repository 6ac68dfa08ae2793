/*
 * Fetches one small page while events keep running, and gives up once more than 4096 bytes have
 * come.
 */
#include "platform/net/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace zumiro::net {

QByteArray fetchShortPage(const QString& url, const QByteArray& userAgent, QDeadlineTimer deadline,
                          const bool& stop)
{
    constexpr qint64 longestPage = 4096;

    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("User-Agent", userAgent);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    // The limit must lie above longestPage: with a buffer of just 4096 bytes a longer page would
    // never show itself as longer, and the wait would last until the deadline.
    reply->setReadBufferSize(2 * longestPage);
    waitUntil([&] { return reply->isFinished() || reply->bytesAvailable() > longestPage; }, deadline, stop);
    if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > longestPage)
        throw NetworkError(Failure::Broken);
    return reply->readAll();
}

} // namespace zumiro::net
