/*
 * Posts one JSON body to the service and blocks in a local event loop until the reply finishes or
 * the timer fires. post() first rejects an empty or disallowed address, then sends, waits and
 * sorts the outcome into an answered body or an error number with text. Each of its exits empties
 * the caller's body, so a repeated call needs a freshly built one.
 */
#include "ServiceClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

bool isLoopbackHost(const QString& host)
{
    static const QRegularExpression ip4Loopback(QStringLiteral("^127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return host == QLatin1String("localhost") || host == QLatin1String("::1") || ip4Loopback.match(host).hasMatch();
}

// Qt's error numbers are never negative, so none collides with NoServiceError (-1).
ServiceReply failure(QNetworkReply::NetworkError number, const QString& text)
{
    ServiceReply reply;
    reply.errorNumber = static_cast<int>(number);
    reply.errorText = text;
    return reply;
}

void wipe(QByteArray& body)
{
    body.fill('\0');
    body.clear();
}

} // namespace

QString ServiceReply::NoServiceText()
{
    return QStringLiteral("No e-file service is set up for this installation.");
}

// Zero or a negative time-out becomes 30 seconds.
ServiceClient::ServiceClient(int timeoutMs)
    : m_timeoutMs(timeoutMs > 0 ? timeoutMs : 30000)
{
}

bool ServiceClient::IsAllowedAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
}

ServiceReply ServiceClient::post(const QString& address, QByteArray& body)
{
    if (address.isEmpty()) {
        wipe(body);
        ServiceReply none;
        none.errorNumber = ServiceReply::NoServiceError;
        none.errorText = ServiceReply::NoServiceText();
        return none;
    }
    // Strict parsing leaves a malformed address invalid, and so refused, where the tolerant mode
    // would repair it.
    const QUrl url(address, QUrl::StrictMode);
    if (!IsAllowedAddress(url)) {
        wipe(body);
        return failure(QNetworkReply::ProtocolUnknownError,
                       QStringLiteral("The service address is not a secure (https) address: ") + address);
    }

    QNetworkAccessManager manager;
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
        manager.setProxy(QNetworkProxy::NoProxy);   // a loopback service is never reached through a proxy
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A redirect comes back as the answer itself; following it could reach an address
    // IsAllowedAddress never checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QPointer<QNetworkReply> reply = manager.post(request, body);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        // Set before abort(), which itself finishes the reply with a cancellation error; the flag
        // makes the result a time-out.
        timedOut = true;
        if (reply)
            reply->abort();
        loop.quit();
    });
    timer.start(m_timeoutMs);
    // A quit() before exec() is lost, so waiting on an already finished reply would last the whole
    // time-out.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    wipe(body);

    ServiceReply answer;
    // Qt numbers connection errors below ProxyConnectionRefusedError (101). A 404 (error 203)
    // therefore counts as answered, while a connection closed midway (error 2) fails even with a
    // status, so a partial body is not taken for an answer.
    if (timedOut) {
        answer = failure(QNetworkReply::TimeoutError, QStringLiteral("The service did not answer in time."));
    } else if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()
               && (reply->error() == QNetworkReply::NoError
                   || reply->error() >= QNetworkReply::ProxyConnectionRefusedError)) {
        // The service answered; its status is not looked at, only the body.
        answer.answered = true;
        answer.body = QString::fromUtf8(reply->readAll());
    } else {
        answer = failure(reply->error(), reply->errorString());
    }
    return answer;   // the manager deletes the reply
}
