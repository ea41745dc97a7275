#pragma once

#include "core/document/SheetModel.h"
#include "core/files/Markup.h"
#include "core/files/PartFile.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

#include <QString>
#include <QStringList>

// The files of a sheet's model, written and read by the core's functions the
// way the window's save, open and export compose them, without the window.

/// What is written of the model: a part's file or one of the export's renderings.
enum class Output { Program, Publisher, Xml, Html, Text };

/// Writes the output into `path`; an HTML page is titled after `programFile`.
inline void writeOutput(const SheetModel &model, Output output, const QString &path, const QString &programFile = {})
{
    const PadDocument document = model.document();
    switch (output) {
    case Output::Program:
        TextFile::writeLines(path, model.partLines(SheetPart::Program));
        return;
    case Output::Publisher:
        TextFile::writeLines(path, model.partLines(SheetPart::Publisher));
        return;
    case Output::Xml:
        writePadDocument(path, Pad::Result(document));
        return;
    case Output::Html:
        TextFile::writeBytes(path, htmlDocument(Pad::Result(document), programFile));
        return;
    case Output::Text:
        TextFile::writeLines(path, textRendering(Pad::Result(document)));
        return;
    }
}

/// Reads a part's file into the model: that part's fields change, the other's stay.
inline void openPart(SheetModel &model, SheetPart part, const QString &path)
{
    QStringList lines = TextFile::splitLines(PartFile::read(path, part));
    model.readPart(part, lines);
}
