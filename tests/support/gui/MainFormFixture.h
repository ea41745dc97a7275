#pragma once

#include "FakePlatform.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "gui/main/TMainForm.h"

#include <QAction>
#include <QStringList>
#include <QTest>

#include <memory>

/// A started main window with its sheet on the fake platform, in a fresh
/// temporary directory. Build it in init(); in cleanup() call finish() and
/// check that the platform's script was met.
struct MainFormFixture {
    MainFormFixture()
        : dir(std::make_unique<TestDir>()), platform(std::make_unique<FakePlatform>()),
          form(std::make_unique<TMainForm>(*platform))
    {
        form->start();
    }

    /// Closes everything down and returns what the platform's script missed.
    QStringList finish()
    {
        const QStringList problems = platform->problems();
        form.reset();
        platform.reset();
        dir.reset();
        return problems;
    }

    std::unique_ptr<TestDir> dir;
    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<TMainForm> form;
};

/// For a test class that drives the main window's commands: a fresh window
/// per test function, built by setUpForm() in init() and checked by
/// tearDownForm() in cleanup(), which fails the test when the platform's
/// script was not met.
class MainFormCommands {
protected:
    void setUpForm()
    {
        m_fixture = std::make_unique<MainFormFixture>();
        m_dir = m_fixture->dir.get();
        m_platform = m_fixture->platform.get();
    }
    void tearDownForm()
    {
        const QStringList problems = m_fixture->finish();
        m_fixture.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
    std::unique_ptr<TMainForm> &form() { return m_fixture->form; }
    /// A file in the test's own directory.
    QString path(const QString &name) const { return m_dir->file(name); }
    /// Copies a corpus file into the test's folder as "pad.xml" and opens it with "Ouvrir...".
    QString openCorpusFile(const QString &corpusFile)
    {
        const QString file = path(QStringLiteral("pad.xml"));
        putFile(file, fileBytes(testData(QStringLiteral("corpus/") + corpusFile)));
        m_platform->answerOpenDialog(FileDialogResult{true, file, 4});
        trigger("OpenItem");
        return file;
    }
    /// Runs a menu command by its given name ("SaveItem").
    void trigger(const char *name) { form()->action(name)->trigger(); }

    std::unique_ptr<MainFormFixture> m_fixture;
    TestDir *m_dir = nullptr;
    FakePlatform *m_platform = nullptr;
};
