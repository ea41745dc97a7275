#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <optional>
#include <utility>

/// A small HTTP/1.1 server on 127.0.0.1 for the online check's tests: each
/// path answers as scripted, one request per connection. It records every
/// request and the most connections open at once.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        int delay = 0;                       ///< milliseconds before the answer is written
        bool refuseHead = false;             ///< HEAD answers 405
        std::optional<qint64> contentLength; ///< a Content-Length other than the body's
        bool honourRange = false;            ///< a GET with Range gets 206 and the range
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; ///< names in lower case
    };

    explicit LocalHttpServer(QObject *parent = nullptr);

    /// "http://127.0.0.1:PORT" and the path.
    QString url(const QByteArray &path) const;
    void answer(const QByteArray &path, const Answer &answer) { m_answers.insert(path, answer); }
    /// A 302 to `location`.
    void redirect(const QByteArray &path, const QByteArray &location);

    const QList<Request> &requests() const { return m_requests; }
    /// The requests made for one path.
    QList<Request> requestsFor(const QByteArray &path) const;
    int mostAtOnce() const { return m_mostAtOnce; }
    /// Forgets the requests and connections seen so far.
    void forget()
    {
        m_requests.clear();
        m_mostAtOnce = m_open;
        m_connections = 0;
    }
    int connections() const { return m_connections; }

private:
    void serve(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const Request &request);

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QList<Request> m_requests;
    int m_open = 0;
    int m_mostAtOnce = 0;
    int m_connections = 0;
};
