#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

/// Makes a fresh temporary directory the current directory for the life of
/// the object, so that files a test writes stay inside it.
class TestDir {
public:
    TestDir() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~TestDir() { QDir::setCurrent(m_previous); }
    TestDir(const TestDir &) = delete;
    TestDir &operator=(const TestDir &) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

/// Path of a file under tests/data.
inline QString testData(const QString &name) { return QDir(QStringLiteral(KIVRO_TEST_DATA)).filePath(name); }
