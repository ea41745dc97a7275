#pragma once
// The real PAD files kept under tests/data/corpus, as its manifest lists them.

#include "TestDir.h"
#include "TestFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

/// The corpus files, well-formed or not as the manifest says.
inline QStringList corpusFiles(bool wellFormed)
{
    QStringList files;
    const QList<QByteArray> rows = fileBytes(testData(QStringLiteral("corpus/MANIFEST.tsv"))).split('\n');
    for (const QByteArray &row : rows.mid(1)) {
        const QList<QByteArray> columns = row.split('\t');
        if (columns.size() < 7)
            continue;
        const bool broken = columns[6].contains("NOT WELL-FORMED") || columns[6].contains("NOT XML");
        if (broken != wellFormed)
            files.append(QString::fromUtf8(columns[0]));
    }
    return files;
}
