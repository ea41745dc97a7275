#pragma once

#include "FakePlatform.h"
#include "TestDir.h"
#include "app/TMainForm.h"

#include <QStringList>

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
