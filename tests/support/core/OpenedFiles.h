#pragma once
// The PAD XML files a test opens as the document: every well-formed corpus
// file, and a small one whose values only an XML reading reads right.

#include "CorpusFiles.h"

#include <QTest>

/// A "file" column under tests/data, one row each.
inline void addOpenedFiles()
{
    QTest::addColumn<QString>("file");
    for (const QString &name : corpusFiles(true))
        QTest::newRow(qPrintable(name)) << QStringLiteral("corpus/") + name;
    // CDATA sections, comments inside values and character references.
    QTest::newRow("xml-values") << QStringLiteral("pad/xml-values.xml");
}
