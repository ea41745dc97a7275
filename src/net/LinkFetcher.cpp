// The requests of the online check, bounded: per host, in all, in time, in redirects and in bytes.
#include "net/LinkFetcher.h"

#include "KivroVersion.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>

namespace {

/// Keeps no cookie and gives none: an answer's Set-Cookie never reaches another request.
class NoCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

bool isWeb(const QUrl &url) { return url.scheme() == u"http" || url.scheme() == u"https"; }

QString hostOf(const QUrl &url) { return url.host().toLower(); }

/// The total of "bytes 0-65535/123456"; nothing for "*" or another shape.
std::optional<qint64> rangeTotal(const QByteArray &contentRange)
{
    const qsizetype slash = contentRange.lastIndexOf('/');
    bool ok = false;
    const qint64 total = slash < 0 ? 0 : contentRange.mid(slash + 1).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(total) : std::nullopt;
}

/// Why a request got no HTTP answer, in French where Qt's words are common ones.
QString failureOf(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("connexion refusée");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("serveur introuvable (%1)").arg(reply.url().host());
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("connexion fermée par le serveur sans réponse");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("connexion sécurisée impossible : %1").arg(reply.errorString());
    default:
        break;
    }
    return reply.errorString();
}

} // namespace

struct LinkFetcher::Job {
    int id = 0;
    bool wantBytes = false;
    LinkAnswer answer;
    QUrl current;
    QSet<QString> visited;
    int redirects = 0;
    QNetworkReply *reply = nullptr;
    QTimer *timer = nullptr;
    bool enough = false; // the first bytes read: the rest is not wanted
    bool started = false;
    bool finished = false;
};

LinkFetcher::LinkFetcher(Sink &sink) : m_sink(sink) {}

// The sink may be going away too: it is not told.
LinkFetcher::~LinkFetcher() { abortAll(); }

QByteArray LinkFetcher::userAgent()
{
    return QByteArrayLiteral("Kivro/" KIVRO_VERSION " (PAD link check; +https://kivro.org)");
}

int LinkFetcher::add(const QUrl &url, bool wantBytes)
{
    auto job = std::make_unique<Job>();
    job->id = int(m_jobs.size());
    job->wantBytes = wantBytes;
    job->answer.url = url;
    // Credentials written in an address are never sent.
    job->current = url.adjusted(QUrl::RemoveUserInfo);
    m_jobs.push_back(std::move(job));
    ++m_left;
    return m_jobs.back()->id;
}

void LinkFetcher::start()
{
    if (m_running)
        return;
    m_running = true;
    if (!m_manager) {
        // Made only now: without a check, no connection can open.
        m_manager = new QNetworkAccessManager(this);
        m_manager->setCookieJar(new NoCookies(m_manager));
        m_manager->setStrictTransportSecurityEnabled(false);
    }
    if (m_left == 0) {
        m_running = false;
        m_sink.ended();
        return;
    }
    schedule();
}

void LinkFetcher::stop()
{
    if (!m_running)
        return;
    abortAll();
    m_sink.ended();
}

void LinkFetcher::abortAll()
{
    m_running = false;
    for (const std::unique_ptr<Job> &job : m_jobs) {
        job->finished = true;
        if (job->reply) {
            QNetworkReply *reply = std::exchange(job->reply, nullptr);
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
        delete std::exchange(job->timer, nullptr);
    }
    m_inFlight = 0;
    m_perHost.clear();
    m_next = qsizetype(m_jobs.size());
    m_left = 0;
}

void LinkFetcher::schedule()
{
    // Jobs start in order; one whose host is busy waits without holding back the others.
    for (qsizetype i = m_next; i < qsizetype(m_jobs.size()) && m_inFlight < kInAll; ++i) {
        Job &job = *m_jobs[size_t(i)];
        if (job.finished || job.started)
            continue;
        if (m_perHost.value(hostOf(job.current)) >= kPerHost)
            continue;
        job.started = true;
        job.timer = new QTimer(this);
        job.timer->setSingleShot(true);
        connect(job.timer, &QTimer::timeout, this,
                [this, &job] { fail(job, QStringLiteral("pas de réponse en %1 s").arg(m_timeout / 1000.0)); });
        job.timer->start(m_timeout);
        ++m_inFlight;
        m_perHost[hostOf(job.current)] += 1;
        job.visited.insert(job.current.toString());
        send(job, false);
    }
    while (m_next < qsizetype(m_jobs.size()) && m_jobs[size_t(m_next)]->started)
        ++m_next;
}

void LinkFetcher::send(Job &job, bool get)
{
    QNetworkRequest request(job.current);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    // The sizes compared are the file's own, not a compressed answer's.
    request.setRawHeader("Accept-Encoding", "identity");
    if (get)
        request.setRawHeader("Range", "bytes=0-" + QByteArray::number(kMaxBytes - 1));
    QNetworkReply *reply = get ? m_manager->get(request) : m_manager->head(request);
    job.reply = reply;
    job.enough = false;
    if (get) {
        job.answer.head.clear();
        reply->setReadBufferSize(kMaxBytes);
        connect(reply, &QNetworkReply::readyRead, this, [this, &job, reply] {
            if (job.reply != reply)
                return;
            job.answer.head += reply->read(kMaxBytes - job.answer.head.size());
            if (job.answer.head.size() >= kMaxBytes) {
                job.enough = true;
                reply->abort();
            }
        });
    }
    connect(reply, &QNetworkReply::finished, this, [this, &job, reply] {
        if (job.reply == reply)
            onFinished(job, reply);
    });
}

void LinkFetcher::onFinished(Job &job, QNetworkReply *reply)
{
    job.reply = nullptr;
    reply->deleteLater();
    const bool get = reply->operation() == QNetworkAccessManager::GetOperation;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        fail(job, failureOf(*reply));
        return;
    }
    const int code = status.toInt();
    if (code >= 300 && code < 400 && reply->hasRawHeader("Location")) {
        redirect(job, reply, get);
        return;
    }
    // A server that will not answer HEAD is asked for the first bytes.
    if (!get && (code == 405 || code == 501 || (code >= 200 && code < 300 && job.wantBytes))) {
        send(job, true);
        return;
    }
    if (get && !job.enough)
        job.answer.head += reply->read(kMaxBytes - job.answer.head.size());
    job.answer.answered = true;
    job.answer.status = code;
    job.answer.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    job.answer.finalUrl = reply->url();
    job.answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (code == 206)
        job.answer.length = rangeTotal(reply->rawHeader("Content-Range"));
    else if (reply->hasRawHeader("Content-Length"))
        job.answer.length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    done(job);
}

void LinkFetcher::redirect(Job &job, QNetworkReply *reply, bool get)
{
    const QUrl next = reply->url().resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
    if (!isWeb(next)) {
        fail(job, QStringLiteral("redirigée vers « %1 », qui n'est ni http ni https").arg(next.toDisplayString()));
        return;
    }
    if (job.visited.contains(next.toString())) {
        fail(job, QStringLiteral("redirections en boucle (« %1 » revient)").arg(next.toDisplayString()));
        return;
    }
    if (++job.redirects > kMaxRedirects) {
        fail(job, QStringLiteral("plus de %1 redirections").arg(kMaxRedirects));
        return;
    }
    const QString before = hostOf(job.current);
    job.current = next.adjusted(QUrl::RemoveUserInfo);
    job.visited.insert(job.current.toString());
    // The host's share moves with the request.
    m_perHost[before] -= 1;
    m_perHost[hostOf(job.current)] += 1;
    send(job, get);
}

void LinkFetcher::fail(Job &job, const QString &failure)
{
    if (job.finished)
        return;
    if (QNetworkReply *reply = std::exchange(job.reply, nullptr)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    job.answer.failure = failure;
    job.answer.finalUrl = job.current;
    done(job);
}

void LinkFetcher::done(Job &job)
{
    job.finished = true;
    // It may be the timer's own signal that ends the job.
    if (QTimer *timer = std::exchange(job.timer, nullptr))
        timer->deleteLater();
    --m_inFlight;
    m_perHost[hostOf(job.current)] -= 1;
    --m_left;
    m_sink.answered(job.id, job.answer);
    if (!m_running)
        return;
    if (m_left == 0) {
        m_running = false;
        m_sink.ended();
        return;
    }
    schedule();
}

/// The module's entry point: the core loads the module and asks for a fetch.
extern "C" Q_DECL_EXPORT LinkFetch *kivroCreateLinkFetch(LinkFetch::Sink *sink) { return new LinkFetcher(*sink); }
