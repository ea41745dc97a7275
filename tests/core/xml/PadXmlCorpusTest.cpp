// Real PAD files of every version kept byte for byte: read and written back
// whole, every field changed in turn, every missing field of the sheet added.
#include "CorpusFiles.h"
#include "PadXmlChecks.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/format/FieldTable.h"
#include "core/format/PadSchema.h"
#include "core/text/KivroError.h"
#include "core/xml/PadXmlFile.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

class PadXmlCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void keptWhole_data();
    void keptWhole();
    void everyField_data();
    void everyField();
    void missingFields_data();
    void missingFields();
    void malformedRefused_data();
    void malformedRefused();
};

namespace {

void addCorpusRows(bool wellFormed)
{
    QTest::addColumn<QByteArray>("bytes");
    const QStringList files = corpusFiles(wellFormed);
    QVERIFY(!files.isEmpty());
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << fileBytes(testData(QStringLiteral("corpus/") + name));
}

/// A new value for the field at `index`: XML's own characters, a character
/// beyond Latin-1, accents, a line break.
QString newValue(qsizetype index) { return QStringLiteral("Kivro %1 & <Ça> \"€\" 'œ'\nligne 2").arg(index); }

} // namespace

void PadXmlCorpusTest::keptWhole_data() { addCorpusRows(true); }

// Reading gives the bytes back unchanged; every element's spans hold its
// tags and its text, and its value is what Qt's reader makes of the whole file.
void PadXmlCorpusTest::keptWhole()
{
    QFETCH(QByteArray, bytes);
    const PadXmlFile file = PadXmlFile::read(bytes);
    QCOMPARE(file.bytes(), bytes);
    const QString spans = spanProblems(file);
    QVERIFY2(spans.isEmpty(), qPrintable(spans));

    QCOMPARE(leaves(file), leavesAsQtReads(bytes));
}

void PadXmlCorpusTest::everyField_data() { addCorpusRows(true); }

// Each element holding text is set in turn on one file: the bytes that change
// lie inside that element, and setting the value again changes nothing. An
// element that stands twice, or an empty block, is refused and nothing
// changes. At the end a fresh reading of the bytes finds every element where
// the file has kept it, each with the value set or, when refused, its own.
void PadXmlCorpusTest::everyField()
{
    QFETCH(QByteArray, bytes);
    PadXmlFile file = PadXmlFile::read(bytes);
    const QList<PadXmlElement> original = file.elements();
    QList<QString> expected;
    QSet<QString> done;
    for (qsizetype i = 0; i < original.size(); ++i) {
        const QString &path = original[i].path;
        expected.append(original[i].value);
        if (original[i].hasChildren || done.contains(path))
            continue;
        done.insert(path);
        const QByteArray before = file.bytes();
        const bool twice = std::count_if(original.begin(), original.end(),
                                         [&](const PadXmlElement &element) { return element.path == path; }) > 1;
        if (twice || PadSchema::isBlock(path)) {
            QVERIFY_THROWS_EXCEPTION(KivroError, file.setValue(path, newValue(i)));
            QCOMPARE(file.bytes(), before);
            continue;
        }
        const PadXmlElement element = file.elements()[i];
        file.setValue(path, newValue(i));
        const QByteArray after = file.bytes();
        const QString outside = changeOutside(before, after, element);
        QVERIFY2(outside.isEmpty(), qPrintable(path + QStringLiteral(": ") + outside));
        QCOMPARE(file.value(path), newValue(i));
        file.setValue(path, newValue(i));
        QCOMPARE(file.bytes(), after);
        expected.last() = newValue(i);
    }
    const PadXmlFile fresh = PadXmlFile::read(file.bytes());
    const QString differs = firstDifference(fresh.elements(), file.elements());
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QVERIFY2(spanProblems(fresh).isEmpty(), qPrintable(spanProblems(fresh)));
    for (qsizetype i = 0; i < original.size(); ++i)
        QCOMPARE(fresh.elements()[i].value, expected[i]);
}

void PadXmlCorpusTest::missingFields_data() { addCorpusRows(true); }

// Every element of the sheet's field table the file lacks is added where its
// version may be given it, refused elsewhere, each on
// the file as read: the new bytes read again, with the element under the
// block the format puts it in and every element of the file as it was.
// Then all of them on one file, one after the other.
void PadXmlCorpusTest::missingFields()
{
    QFETCH(QByteArray, bytes);
    const PadXmlFile original = PadXmlFile::read(bytes);
    PadXmlFile all = original;
    const PadSchema::Family family = PadSchema::family(original.version());
    for (const FieldDef &field : FieldTable::fields()) {
        if (!field.element)
            continue;
        const QString path = field.scope ? QLatin1StringView(field.scope) + u'/' + QLatin1StringView(field.element)
                                         : QString::fromLatin1(field.element);
        if (original.find(path) >= 0)
            continue;
        PadXmlFile file = original;
        const QString whole = PadSchema::canonicalPath(path, family);
        // What the file's version has no place for is refused, the file as it was.
        if (!PadSchema::canAdd(whole, family)) {
            QVERIFY_THROWS_EXCEPTION(KivroError, file.setValue(path, QStringLiteral("Kivro")));
            QCOMPARE(file.bytes(), original.bytes());
            continue;
        }
        file.setValue(path, QStringLiteral("Kivro"));
        const PadXmlFile fresh = PadXmlFile::read(file.bytes());
        QCOMPARE(fresh.value(path), QStringLiteral("Kivro"));
        QCOMPARE(fresh.elements()[fresh.find(path)].path, whole);
        const QString differs = firstDifference(fresh.elements(), file.elements());
        QVERIFY2(differs.isEmpty(), qPrintable(path + QStringLiteral(": ") + differs));
        const QString kept = keptAround(original, fresh);
        QVERIFY2(kept.isEmpty(), qPrintable(path + QStringLiteral(": ") + kept));

        all.setValue(path, QString::fromLatin1(field.name));
    }
    const PadXmlFile fresh = PadXmlFile::read(all.bytes());
    const QString differs = firstDifference(fresh.elements(), all.elements());
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void PadXmlCorpusTest::malformedRefused_data() { addCorpusRows(false); }

// A file that is no well-formed XML is refused, saying where.
void PadXmlCorpusTest::malformedRefused()
{
    QFETCH(QByteArray, bytes);
    try {
        PadXmlFile::read(bytes);
        QFAIL("read");
    } catch (const KivroError &error) {
        QVERIFY2(error.message().contains(QRegularExpression(QStringLiteral("ligne \\d+, colonne \\d+"))),
                 qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(PadXmlCorpusTest)
#include "PadXmlCorpusTest.moc"
