#pragma once

#include "core/check/PadRules.h"
#include "core/net/LinkAnswer.h"
#include "core/net/LinkDocument.h"
#include "core/net/LinkFetch.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <optional>

/// The online check of PAD XML documents: every web address they name is
/// asked once (LinkFetch's bounds), in the background of the event loop,
/// and the answers become findings on the fields (LinkFindings). Nothing
/// connects before start(), and the network module is loaded only then.
class LinkCheck : public QObject, private LinkFetch::Sink {
    Q_OBJECT
public:
    explicit LinkCheck(QObject *parent = nullptr);
    ~LinkCheck() override;

    /// The time one address may take; 10 s unless set.
    void setTimeout(int milliseconds);
    /// Adds a document's addresses; gives its index for findings().
    int addDocument(const QByteArray &bytes);
    /// Asks every address; progress() as answers come, then finished().
    /// Throws KivroError when the network module cannot be loaded.
    void start();
    /// Stops at once: the addresses answered keep their findings, finished() comes.
    void stop();
    bool running() const;
    /// The addresses to ask, each once.
    int total() const { return int(m_addresses.size()); }
    /// The findings of a document, its addresses in document order; an
    /// address not answered (the check stopped) has none.
    QList<Finding> findings(int document) const;

signals:
    void progress(int done, int total);
    void finished();

private:
    void answered(int id, const LinkAnswer &answer) override;
    void ended() override { emit finished(); }

    std::unique_ptr<LinkFetch> m_fetcher; // made by start()
    int m_timeout = 10000;
    QList<LinkDocument> m_documents;
    QList<QString> m_addresses;                 // by fetch id
    QHash<QString, int> m_ids;                  // address to fetch id
    QList<std::optional<LinkAnswer>> m_answers; // by fetch id
    int m_done = 0;
};
