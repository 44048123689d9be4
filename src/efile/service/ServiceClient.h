#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

// The answer of one request: the reply body when the service answered (whatever its
// HTTP status), otherwise the failure's number and description.
struct ServiceReply {
    // The failure of a request without an address: the installation names no e-file
    // service (no base address in the settings, no URL in WebService.ini).
    static constexpr int NoServiceError = -1;
    static QString NoServiceText();   // "No e-file service is set up for this installation."

    bool answered = false;
    QString body;
    int errorNumber = 0;
    QString errorText;
};

// Posts JSON texts to the e-file web service and waits for the answer. Every request is
// an HTTP POST with "Content-Type: application/json" and a time-out; the server's
// certificate is validated and no certificate error is ignored. Only https addresses
// are used, except http on this machine's loopback (a local test service).
class ServiceClient {
public:
    explicit ServiceClient(int timeoutMs);

    // Sends the body and empties it (its bytes overwritten) once the exchange is over.
    // The window stays painted meanwhile, but no user input reaches it. An empty
    // address sends nothing and fails with NoServiceError.
    ServiceReply post(const QString& address, QByteArray& body);

    // Whether an address may be used: https, or http to a loopback host.
    static bool IsAllowedAddress(const QUrl& url);

private:
    int m_timeoutMs;
};
