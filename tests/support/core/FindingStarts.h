#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

/// Fails the current test unless there are as many findings as expected
/// texts and each finding, "erreur: ..." or "avertissement: ...", starts
/// with the text expected at its place.
inline void compareFindingStarts(const QStringList &found, const QStringList &expected)
{
    QVERIFY2(found.size() == expected.size(),
             qPrintable(QStringLiteral("%1 findings, %2 wanted:\n").arg(found.size()).arg(expected.size()) +
                        found.join(u'\n')));
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (!found.at(i).startsWith(expected.at(i)))
            QFAIL(qPrintable(QStringLiteral("found  « %1 »\nwanted « %2... »").arg(found.at(i), expected.at(i))));
    }
}
