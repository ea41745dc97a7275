#include "LocalHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

LocalHttpServer::LocalHttpServer(QObject *parent) : QObject(parent)
{
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("LocalHttpServer: cannot listen on 127.0.0.1");
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++m_connections;
            m_mostAtOnce = std::max(m_mostAtOnce, ++m_open);
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                --m_open;
                socket->deleteLater();
            });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString LocalHttpServer::url(const QByteArray &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QString::fromLatin1(path));
}

void LocalHttpServer::redirect(const QByteArray &path, const QByteArray &location)
{
    Answer moved;
    moved.status = 302;
    moved.headers = {{"Location", location}};
    answer(path, moved);
}

QList<LocalHttpServer::Request> LocalHttpServer::requestsFor(const QByteArray &path) const
{
    QList<Request> found;
    for (const Request &request : m_requests) {
        if (request.path == path)
            found.append(request);
    }
    return found;
}

void LocalHttpServer::serve(QTcpSocket *socket)
{
    if (socket->property("served").toBool())
        return;
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    socket->setProperty("served", true);
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> words = lines.first().trimmed().split(' ');
    Request request{words.value(0), words.value(1), {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    m_requests.append(request);
    const int delay = m_answers.value(request.path).delay;
    if (delay > 0)
        QTimer::singleShot(delay, socket, [this, socket, request] { respond(socket, request); });
    else
        respond(socket, request);
}

void LocalHttpServer::respond(QTcpSocket *socket, const Request &request)
{
    const auto found = m_answers.constFind(request.path);
    Answer answer = found == m_answers.cend() ? Answer{404, "not here", {}, 0, false, {}, false} : *found;
    const bool head = request.method == "HEAD";
    if (head && answer.refuseHead)
        answer = Answer{405, QByteArray(), {{"Allow", "GET"}}, 0, false, {}, false};
    QByteArray body = answer.body;
    QByteArray range;
    if (!head && answer.honourRange && answer.status == 200 && request.headers.contains("range")) {
        const QByteArray asked = request.headers.value("range").mid(6); // "bytes=0-N"
        const qint64 last = std::min<qint64>(asked.mid(asked.indexOf('-') + 1).toLongLong(), body.size() - 1);
        range = "bytes 0-" + QByteArray::number(last) + '/' + QByteArray::number(answer.body.size());
        body = body.left(last + 1);
        answer.status = 206;
    }
    static const QHash<int, QByteArray> reasons{{200, "OK"},
                                                {206, "Partial Content"},
                                                {302, "Found"},
                                                {401, "Unauthorized"},
                                                {404, "Not Found"},
                                                {405, "Method Not Allowed"},
                                                {500, "Internal Server Error"}};
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasons.value(answer.status, "Other") + "\r\n";
    out += "Connection: close\r\n";
    out += "Content-Length: " + QByteArray::number(answer.contentLength.value_or(body.size())) + "\r\n";
    if (!range.isEmpty())
        out += "Content-Range: " + range + "\r\n";
    for (const auto &[name, value] : answer.headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n";
    if (!head)
        out += body;
    socket->write(out);
    socket->disconnectFromHost();
}
