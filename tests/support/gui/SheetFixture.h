#pragma once

#include "FakePlatform.h"
#include "TestDir.h"
#include "gui/sheet/TZuzuva.h"

#include <QTest>

#include <memory>

/// A fresh sheet on the fake platform in its own temporary current directory,
/// per test function: setUpSheet() in init(), tearDownSheet() in cleanup(),
/// which fails the test when the platform's script was not met.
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
