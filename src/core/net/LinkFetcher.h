#pragma once

#include "core/net/LinkAnswer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

/// Asks web servers about addresses with Qt Network, within bounds: a HEAD
/// request (a GET of the first bytes when the server refuses HEAD, or when
/// they are wanted), at most kMaxRedirects redirects and only to http or
/// https, a timeout per address, at most kPerHost requests at once to one
/// host and kInAll in all, at most kMaxBytes read of an answer, a
/// User-Agent naming Kivro, no cookies, no credentials, no cache. No
/// connection is opened before start().
class LinkFetcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRedirects = 5;
    static constexpr int kPerHost = 4;
    static constexpr int kInAll = 16;
    static constexpr qint64 kMaxBytes = 64 * 1024;

    explicit LinkFetcher(QObject *parent = nullptr);
    ~LinkFetcher() override;

    /// The time one address may take, redirects included; 10 s unless set.
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    /// Queues an http or https address; `wantBytes` asks for its first
    /// kMaxBytes. Gives the id its answer will carry.
    int add(const QUrl &url, bool wantBytes);
    /// Starts the requests; answered() comes once for each address, then finished().
    void start();
    /// Aborts what runs and drops what waits: finished() comes at once.
    void stop();
    bool running() const { return m_running; }

    /// "Kivro/1.08 (...)".
    static QByteArray userAgent();

signals:
    void answered(int id, const LinkAnswer &answer);
    void finished();

private:
    struct Job;

    void schedule();
    void send(Job &job, bool get);
    void onFinished(Job &job, QNetworkReply *reply);
    void redirect(Job &job, QNetworkReply *reply, bool get);
    void done(Job &job);
    void fail(Job &job, const QString &failure);

    QNetworkAccessManager *m_manager = nullptr;
    std::vector<std::unique_ptr<Job>> m_jobs;
    qsizetype m_next = 0; // the first job not started
    QHash<QString, int> m_perHost;
    int m_inFlight = 0;
    int m_left = 0;
    int m_timeout = 10000;
    bool m_running = false;
};
