// kivro-pad show --json keeps the order of the listing: the file's for a PAD XML file, the sheet's for a part.
#include "FilledDocument.h"
#include "KivroPad.h"
#include "TestDir.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

class ShowJsonTest : public QObject {
    Q_OBJECT
private slots:
    void keysInTheListingsOrder_data();
    void keysInTheListingsOrder();
};

void ShowJsonTest::keysInTheListingsOrder_data()
{
    QTest::addColumn<QString>("file");
    const QDir corpus(testData(QStringLiteral("corpus")));
    for (const QString &name : corpus.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        if (!name.contains(QStringLiteral("not-xml")) && !name.contains(QStringLiteral("malformed")))
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }
    QTest::newRow("program file") << "prog.pml";
}

// The keys come as the names of the listing first come; a name given again has the array of its values.
void ShowJsonTest::keysInTheListingsOrder()
{
    QFETCH(QString, file);
    TestDir dir;
    TextFile::writeLines(QStringLiteral("prog.pml"), Pad::programPart(filled()));
    const PadRun listing = runKivroPad({QStringLiteral("show"), file});
    const PadRun json = runKivroPad({QStringLiteral("show"), QStringLiteral("--json"), file});
    QCOMPARE(listing.status, 0);
    QCOMPARE(json.status, 0);
    QStringList names;
    for (const QString &line : QString::fromUtf8(listing.out).split(u'\n', Qt::SkipEmptyParts)) {
        if (const QString name = line.section(u'\t', 0, 0); !names.contains(name))
            names << name;
    }
    // The keys as written, in their order: QJsonObject would sort them.
    static const QRegularExpression key(QStringLiteral("^    \"((?:[^\"\\\\]|\\\\.)*)\": "),
                                        QRegularExpression::MultilineOption);
    QStringList keys;
    for (auto match = key.globalMatch(QString::fromUtf8(json.out)); match.hasNext();)
        keys << match.next().captured(1);
    QCOMPARE(keys, names);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
    QCOMPARE(error.errorString(), QJsonParseError().errorString());
    QCOMPARE(object.size(), names.size());
}

QTEST_GUILESS_MAIN(ShowJsonTest)
#include "ShowJsonTest.moc"
