#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QString>

#include <functional>

class QTcpServer;
class QTcpSocket;

// A stand-in for the e-file web service on 127.0.0.1 (a free port): it speaks just
// enough HTTP to record each request and answer it with the next scripted body.
class FakeEfileService : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray contentType;
        QByteArray body;
    };

    FakeEfileService();
    ~FakeEfileService() override;

    // "http://127.0.0.1:<port>", no path, no "/".
    QString base() const;

    QList<Request> requests;     // every request received, in order
    QQueue<QByteArray> answers;  // bodies of the next answers; an empty queue answers "{}"
    bool silent = false;         // keep every request waiting: the client runs out of time
    // When set, the body of the answer to each request; where it gives none, the next
    // scripted body answers.
    std::function<QByteArray(const Request&)> answerFor;

private:
    void readFrom(QTcpSocket* socket);

    QTcpServer* m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};
