#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

/// Watches the document's files for changes made by other programs (a
/// script, a version control pull). Each file is compared with its content
/// as last read or written, so Kivro's own saves and a touch that changes
/// nothing are not reported. A file replaced by renaming another over it, as
/// atomic saves do, is watched again under its name.
class DocumentWatcher : public QObject {
    Q_OBJECT
public:
    explicit DocumentWatcher(QObject *parent = nullptr);

    /// Watches the file with `bytes` as its known content.
    void watch(const QString &path, const QByteArray &bytes);
    /// Watches the file with its content on disk now as the known one.
    void watch(const QString &path);
    /// Watches exactly these files, forgetting the others; a file watched
    /// already keeps its known content.
    void watchOnly(const QStringList &paths);
    /// Whether the file on disk differs from its known content (a missing file does).
    bool changedOnDisk(const QString &path) const;

    /// The sheet keeps its own values over the file as it is now: that
    /// content is not reported again, but still counts as changed on disk.
    void keepSheet(const QString &path);

signals:
    /// The file differs from its known content and from one the sheet did not take.
    void changed(const QString &path);

private:
    void note(const QString &path);
    void report();

    QFileSystemWatcher &system();

    QFileSystemWatcher *m_watcher = nullptr;
    QHash<QString, QByteArray> m_known;    // a digest of each file's known content
    QHash<QString, QByteArray> m_declined; // the digest of a content the sheet did not take
    QSet<QString> m_pending;
    // Writers often write a file in several steps: one look once they are done.
    QTimer m_settle;
};
