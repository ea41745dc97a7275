#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

/// Makes a FIFO (named pipe) at `path`; false where the system has none.
inline bool makeFifo(const QString &path)
{
#ifdef Q_OS_UNIX
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

/// Whether `path` itself (not what a link names) is a FIFO.
inline bool isFifo(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
#else
    Q_UNUSED(path);
    return false;
#endif
}

/// Reads a FIFO to its end in another process, so that a writer may open it.
/// If nothing ever opens it for writing, `received()` gives up after the timeout.
class FifoReader {
public:
    explicit FifoReader(const QString &path) { m_cat.start(QStringLiteral("cat"), {path}); }
    ~FifoReader()
    {
        m_cat.kill();
        m_cat.waitForFinished();
    }
    FifoReader(const FifoReader &) = delete;
    FifoReader &operator=(const FifoReader &) = delete;

    /// What was written into the FIFO; null when no writer came and closed it in time.
    QByteArray received(int timeout = 20000)
    {
        if (!m_cat.waitForFinished(timeout))
            return {};
        return m_cat.readAllStandardOutput();
    }

private:
    QProcess m_cat;
};
