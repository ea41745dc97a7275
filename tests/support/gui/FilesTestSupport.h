#pragma once

#include "SheetFixture.h"
#include "TestFiles.h"

#include <QString>

/// A dialog answer: the user chose this path with this filter.
inline FileDialogResult chosen(const QString &path, int filterIndex = 1)
{
    return FileDialogResult{true, path, filterIndex};
}

/// Fails the current test when the fake platform saw something the script did not expect.
#define CHECK_SCRIPT(fake) QVERIFY2((fake).problems().isEmpty(), qPrintable((fake).problems().join(u'\n')))
