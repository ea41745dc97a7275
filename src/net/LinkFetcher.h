#pragma once

#include "core/net/LinkFetch.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

/// The network module's fetch, with Qt Network: the bounds LinkFetch names.
/// No connection is opened before start().
class LinkFetcher : public QObject, public LinkFetch {
    Q_OBJECT
public:
    explicit LinkFetcher(Sink &sink);
    ~LinkFetcher() override;

    void setTimeout(int milliseconds) override { m_timeout = milliseconds; }
    int add(const QUrl &url, bool wantBytes) override;
    void start() override;
    void stop() override;
    bool running() const override { return m_running; }

    /// "Kivro/1.08 (...)".
    static QByteArray userAgent();

private:
    struct Job;

    /// Ends every request, telling no one.
    void abortAll();
    void schedule();
    void send(Job &job, bool get);
    void onFinished(Job &job, QNetworkReply *reply);
    void redirect(Job &job, QNetworkReply *reply, bool get);
    void done(Job &job);
    void fail(Job &job, const QString &failure);

    Sink &m_sink;
    QNetworkAccessManager *m_manager = nullptr;
    std::vector<std::unique_ptr<Job>> m_jobs;
    qsizetype m_next = 0; // the first job not started
    QHash<QString, int> m_perHost;
    int m_inFlight = 0;
    int m_left = 0;
    int m_timeout = 10000;
    bool m_running = false;
};
