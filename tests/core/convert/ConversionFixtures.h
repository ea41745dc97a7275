#pragma once
// What the tests of the conversion build their files and rows from.
#include "CorpusFiles.h"
#include "core/convert/PadVersionTable.h"

#include <QByteArray>
#include <QTest>

Q_DECLARE_METATYPE(PadVersionTable::Target)

/// A UTF-8 PAD XML file of the version, with these lines in Program_Info
/// and `more` after it.
inline QByteArray document(const QByteArray &version, const QByteArray &programInfo, const QByteArray &more = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n"
           "\t<MASTER_PAD_VERSION_INFO>\n\t\t<MASTER_PAD_VERSION>" +
           version + "</MASTER_PAD_VERSION>\n\t</MASTER_PAD_VERSION_INFO>\n\t<Program_Info>\n" + programInfo +
           "\t</Program_Info>\n" + more + "</XML_DIZ_INFO>\n";
}

/// Columns "file" and "target": a row for each well-formed corpus file and
/// each target, named "<number><joint><version>".
inline void addCorpusTargets(const QString &joint)
{
    using PadVersionTable::Target;
    QTest::addColumn<QString>("file");
    QTest::addColumn<Target>("target");
    for (const QString &file : corpusFiles(true)) {
        for (const Target target : {Target::V115, Target::V311, Target::V40})
            QTest::newRow(qPrintable(file.left(2) + joint + PadVersionTable::versionText(target))) << file << target;
    }
}
