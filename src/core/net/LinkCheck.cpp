#include "core/net/LinkCheck.h"

#include "core/net/LinkFindings.h"

#include <QUrl>

namespace {

bool isFtp(const QString &address) { return address.startsWith(QLatin1StringView("ftp://"), Qt::CaseInsensitive); }

} // namespace

LinkCheck::LinkCheck(QObject *parent) : QObject(parent) {}

LinkCheck::~LinkCheck() = default;

void LinkCheck::answered(int id, const LinkAnswer &answer)
{
    m_answers[id] = answer;
    emit progress(++m_done, total());
}

void LinkCheck::setTimeout(int milliseconds) { m_timeout = milliseconds; }

int LinkCheck::addDocument(const QByteArray &bytes)
{
    m_documents.append(LinkDocument::read(bytes));
    return int(m_documents.size() - 1);
}

bool LinkCheck::running() const { return m_fetcher && m_fetcher->running(); }

void LinkCheck::start()
{
    if (m_fetcher)
        return;
    m_fetcher = LinkFetch::create(*this);
    m_fetcher->setTimeout(m_timeout);
    // Each address once, its first bytes asked when one of its uses wants them.
    QHash<QString, bool> wanted;
    for (const LinkDocument &document : std::as_const(m_documents)) {
        for (const LinkTarget &target : document.targets) {
            if (isFtp(target.address))
                continue;
            if (!m_ids.contains(target.address)) {
                m_ids.insert(target.address, int(m_addresses.size()));
                m_addresses.append(target.address);
            }
            wanted[target.address] = wanted.value(target.address) || LinkFindings::wantsBytes(target);
        }
    }
    m_answers.resize(m_addresses.size());
    for (const QString &address : std::as_const(m_addresses))
        m_fetcher->add(QUrl(address, QUrl::TolerantMode), wanted.value(address));
    emit progress(0, total());
    m_fetcher->start();
}

void LinkCheck::stop()
{
    if (m_fetcher)
        m_fetcher->stop();
}

QList<Finding> LinkCheck::findings(int document) const
{
    QList<Finding> findings;
    const LinkDocument &read = m_documents.at(document);
    for (const LinkTarget &target : read.targets) {
        if (isFtp(target.address)) {
            findings.append(LinkFindings::of(read, target, nullptr));
            continue;
        }
        const int id = m_ids.value(target.address, -1);
        if (id >= 0 && m_answers.at(id))
            findings.append(LinkFindings::of(read, target, &*m_answers.at(id)));
    }
    return findings;
}
