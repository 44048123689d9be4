/*
 * Gathers the bytes of each loopback connection until one whole HTTP request is there, records it,
 * then writes one JSON answer and closes the connection. Bytes wait per socket between reads, so a
 * request may arrive in several pieces. All of it runs from socket signals, so the event loop has
 * to turn while a client waits.
 */
#include "FakeEfileService.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

FakeEfileService::FakeEfileService()
    : m_server(new QTcpServer(this))
{
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

FakeEfileService::~FakeEfileService() = default;

QString FakeEfileService::base() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_server->serverPort());
}

void FakeEfileService::readFrom(QTcpSocket* socket)
{
    QByteArray& data = m_pending[socket];
    // Both early returns below leave the bytes in the hash, and the next readyRead adds to them.
    data += socket->readAll();
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    qsizetype length = 0;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            length = value.toLongLong();
        else if (name == "content-type")
            request.contentType = value;
    }
    // The 4 is the CR LF CR LF after the headers: with headerEnd at 80 and a Content-Length of 20,
    // the request is whole at 104 bytes.
    if (data.size() < headerEnd + 4 + length)
        return;
    request.body = data.mid(headerEnd + 4, length);
    // data refers into the hash and dangles from here on, so the body is copied out first.
    m_pending.remove(socket);
    requests.append(request);
    // The request is already recorded here, so one left unanswered still counts in requests.
    if (silent)
        return;
    QByteArray body = answerFor ? answerFor(request) : QByteArray();
    if (body.isEmpty())
        body = answers.isEmpty() ? QByteArray("{}") : answers.dequeue();
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->flush();
    socket->disconnectFromHost();
}
