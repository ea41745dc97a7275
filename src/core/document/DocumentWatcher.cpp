#include "core/document/DocumentWatcher.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

/// The digest of a file's content; empty for a file that cannot be read.
QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }

} // namespace

DocumentWatcher::DocumentWatcher(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(150);
    connect(&m_settle, &QTimer::timeout, this, &DocumentWatcher::report);
}

QFileSystemWatcher &DocumentWatcher::system()
{
    // Made with the first file: a sheet without files holds no watch of the system's.
    if (m_watcher)
        return *m_watcher;
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &DocumentWatcher::note);
    // A file renamed over a watched one is not watched: its folder tells.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &folder) {
        for (auto it = m_known.cbegin(); it != m_known.cend(); ++it) {
            if (folderOf(it.key()) == folder && !m_watcher->files().contains(it.key()))
                note(it.key());
        }
    });
    return *m_watcher;
}

void DocumentWatcher::watch(const QString &path, const QByteArray &bytes)
{
    m_known.insert(path, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    m_declined.remove(path);
    m_pending.remove(path);
    if (!system().files().contains(path) && QFileInfo::exists(path))
        system().addPath(path);
    if (!system().directories().contains(folderOf(path)))
        system().addPath(folderOf(path));
}

void DocumentWatcher::watch(const QString &path)
{
    const QByteArray digest = digestOf(path);
    watch(path, QByteArray());
    // A file that cannot be read is known as such: its coming back is a change.
    m_known.insert(path, digest);
}

void DocumentWatcher::watchOnly(const QStringList &paths)
{
    for (const QString &path : m_known.keys()) {
        if (!paths.contains(path)) {
            m_known.remove(path);
            m_declined.remove(path);
            m_pending.remove(path);
            system().removePath(path);
        }
    }
    QSet<QString> folders;
    for (const QString &path : paths) {
        if (!m_known.contains(path))
            watch(path);
        folders.insert(folderOf(path));
    }
    if (!m_watcher)
        return;
    for (const QString &folder : m_watcher->directories()) {
        if (!folders.contains(folder))
            m_watcher->removePath(folder);
    }
}

bool DocumentWatcher::changedOnDisk(const QString &path) const
{
    const auto known = m_known.constFind(path);
    return known != m_known.cend() && digestOf(path) != *known;
}

void DocumentWatcher::keepSheet(const QString &path)
{
    if (m_known.contains(path))
        m_declined.insert(path, digestOf(path));
}

void DocumentWatcher::note(const QString &path)
{
    if (!m_known.contains(path))
        return;
    if (!system().files().contains(path) && QFileInfo::exists(path))
        system().addPath(path);
    m_pending.insert(path);
    m_settle.start();
}

void DocumentWatcher::report()
{
    const QSet<QString> pending = std::exchange(m_pending, {});
    for (const QString &path : pending) {
        const QByteArray digest = digestOf(path);
        const auto declined = m_declined.constFind(path);
        if (digest != m_known.value(path) && (declined == m_declined.cend() || digest != *declined))
            emit changed(path);
    }
}
