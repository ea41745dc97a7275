#include "core/check/LiveCheck.h"
#include "FilledDocument.h"

#include <QTest>

namespace {

const QDate kToday(2026, 6, 1);

/// The findings of one field, without their lines: the live check's document is not the file.
QList<Finding> withoutLines(QList<Finding> findings, const QString &field)
{
    findings.removeIf([&](const Finding &finding) { return finding.field != field; });
    // A field checked alone stands elsewhere than in the whole document.
    for (Finding &finding : findings) {
        finding.line = 0;
        finding.column = 0;
    }
    return findings;
}

} // namespace

/// The check while typing gives a field the findings the whole check gives it.
class LiveCheckTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsWholeCheck_data();
    void sameAsWholeCheck();
    void otherLanguageAsWholeCheck_data();
    void otherLanguageAsWholeCheck();
    void tiedFields_data();
    void tiedFields();
};

void LiveCheckTest::sameAsWholeCheck_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");
    // clang-format off
    QTest::newRow("accepted name") << "Edit17" << "Zuzuva Notes" << 0 << 0;
    QTest::newRow("name with its version") << "Edit17" << "Zuzuva Notes 2.1.0" << 0 << 1;
    QTest::newRow("day out of range") << "Edit19" << "32" << 1 << 0;
    QTest::newRow("month of one digit") << "Edit20" << "3" << 1 << 0;
    QTest::newRow("size that disagrees") << "Edit31" << "999" << 0 << 1;
    QTest::newRow("45 characters and more") << "Edit45" << QString(50, u'x') << 1 << 0;
    QTest::newRow("French 45 characters and more") << "Edit42" << QString(46, u'y') << 1 << 0;
    QTest::newRow("markup in keywords") << "Edit44" << "notes <b>" << 1 << 0;
    QTest::newRow("address without scheme") << "Edit47" << "www.zuzuva.fr" << 1 << 0;
    QTest::newRow("empty required name") << "Edit17" << "" << 1 << 0;
    // clang-format on
}

void LiveCheckTest::sameAsWholeCheck()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, errors);
    QFETCH(int, warnings);
    PadDocument document = filled();
    document.setText(qPrintable(field), value);
    const FieldDef &def = *FieldTable::find(qPrintable(field));
    const QList<Finding> live = LiveCheck::check(
        def, [&](const FieldDef &each) { return document.plainValue(each); }, QStringLiteral("1.15"), kToday);
    QCOMPARE(withoutLines(live, field), withoutLines(PadRules::checkDocument(document, kToday), field));
    QCOMPARE(PadRules::errorCount(live), errors);
    QCOMPARE(live.size() - PadRules::errorCount(live), warnings);
}

void LiveCheckTest::otherLanguageAsWholeCheck_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("markup in keywords") << 0 << "Zeit <b>";
    QTest::newRow("over 45 characters") << 1 << QString(50, u'z');
    QTest::newRow("two lines in 80") << 2 << "eins\nzwei";
    QTest::newRow("accepted") << 5 << "Ein Text.";
}

void LiveCheckTest::otherLanguageAsWholeCheck()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    PadDocument document = filled();
    DescriptionBlock german{QStringLiteral("German")};
    german.texts[field] = text;
    document.otherDescriptions.append(german);
    const QString element = QStringLiteral("German/") + DescriptionLanguages::fieldName(field);
    QList<Finding> whole = PadRules::checkDocument(document, kToday);
    whole.removeIf([&](const Finding &finding) { return finding.element != element; });
    QList<Finding> live = LiveCheck::checkDescription(QStringLiteral("German"), field, text, "1.15", kToday);
    for (QList<Finding> *each : {&whole, &live}) {
        for (Finding &finding : *each) {
            finding.line = 0;
            finding.column = 0;
        }
    }
    QCOMPARE(live, whole);
}

void LiveCheckTest::tiedFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("tied");
    QTest::newRow("bytes give the sizes") << "Edit30" << QStringList{"Edit30", "Edit31", "Edit32"};
    QTest::newRow("month gives the day") << "Edit20" << QStringList{"Edit20", "Edit19"};
    QTest::newRow("a name alone") << "Edit1" << QStringList{"Edit1"};
}

void LiveCheckTest::tiedFields()
{
    QFETCH(QString, field);
    QFETCH(QStringList, tied);
    QStringList names;
    for (const FieldDef *each : LiveCheck::tiedTo(*FieldTable::find(qPrintable(field))))
        names << QString::fromLatin1(each->name);
    for (const QString &name : tied)
        QVERIFY2(names.contains(name), qPrintable(names.join(u' ')));
    QCOMPARE(names.constFirst(), field);
}

QTEST_GUILESS_MAIN(LiveCheckTest)
#include "LiveCheckTest.moc"
