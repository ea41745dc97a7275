#pragma once

#include "pad/PadDocument.h"
#include "pad/PadXmlFile.h"

#include <QString>

/// A PAD XML file that is the sheet's document.
struct OpenPadFile {
    QString path;
    /// Its bytes as read, or as the Source page left them.
    PadXmlFile file;
    /// The fields as the file shows them: a field whose value still equals
    /// this is not written, so the file keeps its own spelling of it.
    PadDocument read;
};
