#pragma once

#include "FakePlatform.h"
#include "TestDir.h"
#include "app/TZuzuva.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <memory>

/// The whole content of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

/// A dialog answer: the user chose this path with this filter.
inline FileDialogResult chosen(const QString &path, int filterIndex = 1)
{
    return FileDialogResult{true, path, filterIndex};
}

/// Fails the current test when the fake platform saw something the script did not expect.
#define CHECK_SCRIPT(fake) QVERIFY2((fake).problems().isEmpty(), qPrintable((fake).problems().join(u'\n')))

/// A fresh sheet on the fake platform in its own temporary current directory, per test function.
class SheetFixture {
protected:
    void setUpSheet()
    {
        m_dir = std::make_unique<TestDir>();
        m_fake = std::make_unique<FakePlatform>();
        m_sheet = std::make_unique<TZuzuva>(*m_fake, nullptr);
    }
    void tearDownSheet()
    {
        m_sheet.reset();
        const QStringList problems = m_fake->problems();
        m_fake.reset();
        m_dir.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    std::unique_ptr<TestDir> m_dir;
    std::unique_ptr<FakePlatform> m_fake;
    std::unique_ptr<TZuzuva> m_sheet;
};
