#include "MainFormFixture.h"
#include "TestFiles.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"
#include "gui/sheet/AddLanguageDialog.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

const QLatin1StringView kDescriptions("XML_DIZ_INFO/Program_Descriptions/");

/// The language blocks of a file's Program_Descriptions, in its order.
QStringList blocksOf(const PadXmlFile &file)
{
    QStringList blocks;
    for (const PadXmlElement &element : file.elements()) {
        const QStringView path(element.path);
        if (path.startsWith(kDescriptions) && !path.sliced(kDescriptions.size()).contains(u'/') && element.hasChildren)
            blocks << path.sliced(kDescriptions.size()).toString();
    }
    return blocks;
}

/// The one run of bytes where two texts differ: [from, from + length in a), [from, from + length in b).
struct Difference {
    qsizetype from = 0;
    qsizetype endA = 0;
    qsizetype endB = 0;
};

Difference differenceOf(const QByteArray &a, const QByteArray &b)
{
    Difference d;
    while (d.from < a.size() && d.from < b.size() && a[d.from] == b[d.from])
        ++d.from;
    d.endA = a.size();
    d.endB = b.size();
    while (d.endA > d.from && d.endB > d.from && a[d.endA - 1] == b[d.endB - 1]) {
        --d.endA;
        --d.endB;
    }
    return d;
}

} // namespace

/// The languages of "Descriptions": every block of the document, its own
/// six fields and counters, added, copied and taken away in the file's style.
class LanguagePagesTest : public QObject, private MainFormCommands {
    Q_OBJECT
private slots:
    void init() { setUpForm(); }
    void cleanup() { tearDownForm(); }

    void listsEveryLanguage_data();
    void listsEveryLanguage();
    void editOfOneLanguageChangesOnlyItsText();
    void addedBlockGoesLastInFileStyle();
    void copiedBlockStartsWithTexts();
    void removalAsksFirst();
    void offeredLanguagesFollowVersion_data();
    void offeredLanguagesFollowVersion();
    void programFileKeepsExtraLanguages();
    void statusBarShowsVersion_data();
    void statusBarShowsVersion();

private:
    QString open(const QString &corpusFile) { return openCorpusFile(corpusFile); }
    TZuzuva *sheet() { return form()->sheet(); }
    QTabWidget *languages()
    {
        sheet()->pages()->setCurrentWidget(sheet()->page("TabSheet3"));
        return sheet()->tabs("PageControl2");
    }
    QString languageOf(int tab)
    {
        QWidget *page = languages()->widget(tab);
        return page == sheet()->page("TabSheet7")   ? QStringLiteral("French")
               : page == sheet()->page("TabSheet8") ? QStringLiteral("English")
                                                    : page->objectName();
    }
    /// Adds a language through its dialog, copying `copied` when given.
    void addLanguage(const QString &language, const QString &copied = {})
    {
        languages();
        m_platform->answerModal([&](QDialog &dialog) {
            auto *add = qobject_cast<AddLanguageDialog *>(&dialog);
            if (!add)
                return int(QDialog::Rejected);
            add->languages()->setCurrentText(language);
            if (!copied.isEmpty())
                add->copies()->setCurrentText(copied);
            return int(QDialog::Accepted);
        });
        sheet()->findChild<QPushButton *>(QStringLiteral("ButtonAddLanguage"))->click();
    }
};

void LanguagePagesTest::listsEveryLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("3.10, four languages") << "21-emphasize-pad310-en-de-fr-es.xml";
    QTest::newRow("4.0, 41 languages") << "31-smplayer-appvisor-pad40-41langs-fr.xml";
}

void LanguagePagesTest::listsEveryLanguage()
{
    QFETCH(QString, file);
    const PadXmlFile read = PadXmlFile::read(fileBytes(open(file)));
    const QStringList blocks = blocksOf(read);
    QVERIFY(blocks.size() >= 4);
    QTabWidget *tabs = languages();
    QCOMPARE(tabs->count(), blocks.size());
    for (int i = 0; i < tabs->count(); ++i) {
        const QString language = languageOf(i);
        QCOMPARE(language, blocks[i]);
        if (language == u"French" || language == u"English")
            continue;
        for (const char *name : {"Keywords", "Char_Desc_45", "Char_Desc_80"}) {
            auto *edit = qobject_cast<QLineEdit *>(sheet()->control(qPrintable(language + u'/' + name)));
            QVERIFY2(edit, qPrintable(language + u'/' + name));
            QCOMPARE(edit->text(), trimText(read.value(kDescriptions + language + u'/' + name)));
        }
        auto *memo = qobject_cast<Memo *>(sheet()->control(qPrintable(language + QStringLiteral("/Char_Desc_2000"))));
        QVERIFY(memo);
        QCOMPARE(memo->accessibleName(), QStringLiteral("Descr. 2000 car, ") + language);
    }
}

void LanguagePagesTest::editOfOneLanguageChangesOnlyItsText()
{
    const QString file = open(QStringLiteral("21-emphasize-pad310-en-de-fr-es.xml"));
    const QByteArray before = fileBytes(file);
    auto *german = qobject_cast<QLineEdit *>(sheet()->control("German/Char_Desc_45"));
    QVERIFY(german);
    german->setText(QStringLiteral("Zeiterfassung im Netz, übersichtlich"));
    QVERIFY(sheet()->model().programChanged);
    trigger("SaveItem");
    const QByteArray after = fileBytes(file);
    const PadXmlFile read = PadXmlFile::read(before);
    const PadXmlElement &element =
        read.elements().at(read.find(u"XML_DIZ_INFO/Program_Descriptions/German/Char_Desc_45"));
    const Difference d = differenceOf(before, after);
    QVERIFY(d.from >= element.contentBegin);
    QVERIFY(d.endA <= element.contentEnd);
    QCOMPARE(PadXmlFile::read(after).value(u"XML_DIZ_INFO/Program_Descriptions/German/Char_Desc_45"),
             QStringLiteral("Zeiterfassung im Netz, übersichtlich"));

    // The command line writes the same bytes for the same change.
    PadXmlFile edited = PadXmlFile::read(before);
    edited.setValue(u"German/Char_Desc_45", QStringLiteral("Zeiterfassung im Netz, übersichtlich"));
    QCOMPARE(after, edited.bytes());
}

void LanguagePagesTest::addedBlockGoesLastInFileStyle()
{
    const QString file = open(QStringLiteral("21-emphasize-pad310-en-de-fr-es.xml"));
    const QByteArray before = fileBytes(file);
    addLanguage(QStringLiteral("Czech"));
    QCOMPARE(languageOf(languages()->currentIndex()), QStringLiteral("Czech"));
    qobject_cast<QLineEdit *>(sheet()->control("Czech/Keywords"))->setText(QStringLiteral("čas, práce"));
    trigger("SaveItem");
    const QByteArray added = fileBytes(file);
    const PadXmlFile read = PadXmlFile::read(added);
    QCOMPARE(blocksOf(read), (QStringList{"English", "German", "French", "Spanish", "Czech"}));
    QCOMPARE(read.value(u"XML_DIZ_INFO/Program_Descriptions/Czech/Keywords"), QStringLiteral("čas, práce"));
    // Tabs as the file's other blocks are indented, its line ends CR LF or LF as they are.
    const QByteArray lineEnd = before.contains("\r\n") ? "\r\n" : "\n";
    QVERIFY(added.contains(lineEnd + "\t\t<Czech>" + lineEnd + "\t\t\t<Keywords>"));
    QVERIFY(added.contains("</Char_Desc_2000>" + lineEnd + "\t\t</Czech>" + lineEnd + "\t</Program_Descriptions>"));

    m_platform->answerQuestion(QMessageBox::Yes, QStringLiteral("Retirer la langue Czech et ses descriptions ?"));
    sheet()->findChild<QPushButton *>(QStringLiteral("ButtonRemoveLanguage"))->click();
    QVERIFY(!sheet()->control("Czech/Keywords"));
    trigger("SaveItem");
    QCOMPARE(fileBytes(file), before);
}

void LanguagePagesTest::copiedBlockStartsWithTexts()
{
    open(QStringLiteral("21-emphasize-pad310-en-de-fr-es.xml"));
    addLanguage(QStringLiteral("Dutch"), QStringLiteral("German"));
    QCOMPARE(sheet()->model().descriptionTexts(QStringLiteral("Dutch")),
             sheet()->model().descriptionTexts(QStringLiteral("German")));
    QCOMPARE(qobject_cast<Memo *>(sheet()->control("Dutch/Char_Desc_250"))->text(),
             sheet()->model().descriptionTexts(QStringLiteral("German")).at(3));
}

void LanguagePagesTest::removalAsksFirst()
{
    open(QStringLiteral("21-emphasize-pad310-en-de-fr-es.xml"));
    QTabWidget *tabs = languages();
    auto *remove = sheet()->findChild<QPushButton *>(QStringLiteral("ButtonRemoveLanguage"));
    // French and English are the sheet's own pages.
    tabs->setCurrentWidget(sheet()->page("TabSheet8"));
    QVERIFY(!remove->isEnabled());
    tabs->setCurrentWidget(sheet()->control("German/Keywords")->parentWidget());
    QVERIFY(remove->isEnabled());
    m_platform->answerQuestion(QMessageBox::No);
    remove->click();
    QVERIFY(sheet()->control("German/Keywords"));
    QVERIFY(!sheet()->model().programChanged);
}

void LanguagePagesTest::offeredLanguagesFollowVersion_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("other");
    QTest::newRow("3.10") << "21-emphasize-pad310-en-de-fr-es.xml"
                          << "Tegulu"
                          << "Telugu";
    QTest::newRow("4.0") << "36-anystatus-appvisor-pad40.xml"
                         << "Telugu"
                         << "Tegulu";
}

void LanguagePagesTest::offeredLanguagesFollowVersion()
{
    QFETCH(QString, file);
    QFETCH(QString, offered);
    QFETCH(QString, other);
    open(file);
    languages();
    QStringList items;
    m_platform->answerModal([&](QDialog &dialog) {
        QComboBox *list = qobject_cast<AddLanguageDialog *>(&dialog)->languages();
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return int(QDialog::Rejected);
    });
    sheet()->findChild<QPushButton *>(QStringLiteral("ButtonAddLanguage"))->click();
    QVERIFY(items.contains(offered));
    QVERIFY(!items.contains(other));
    // The document's own languages are not offered again.
    QVERIFY(!items.contains(QStringLiteral("English")));
}

void LanguagePagesTest::programFileKeepsExtraLanguages()
{
    // A new sheet: French and English, as always.
    QCOMPARE(languages()->count(), 2);
    addLanguage(QStringLiteral("German"));
    qobject_cast<QLineEdit *>(sheet()->control("German/Keywords"))->setText(QStringLiteral("Zeit & Arbeit"));
    qobject_cast<Memo *>(sheet()->control("German/Char_Desc_250"))->setText(QStringLiteral("Eins\nZwei"));
    const QStringList lines = sheet()->model().partLines(SheetPart::Program);
    const qsizetype german = lines.indexOf(QStringLiteral("    <German>"));
    QVERIFY(german > lines.indexOf(QStringLiteral("    </French>")));
    QCOMPARE(lines.at(german + 1), QStringLiteral("      <Keywords>Zeit &amp; Arbeit</Keywords>"));
    QVERIFY(german < lines.indexOf(QStringLiteral("  </Program_Descriptions>")));

    // Read back, the program file gives the same block.
    SheetModel reread;
    QStringList copy = lines;
    reread.readPart(SheetPart::Program, copy);
    QCOMPARE(reread.otherDescriptions().size(), 1);
    QCOMPARE(reread.otherDescriptions().at(0).texts.at(0), QStringLiteral("Zeit & Arbeit"));
    const auto descriptions = [](const QStringList &all) {
        const qsizetype from = all.indexOf(QStringLiteral("  <Program_Descriptions>"));
        return all.mid(from, all.indexOf(QStringLiteral("  </Program_Descriptions>")) - from);
    };
    QCOMPARE(descriptions(reread.partLines(SheetPart::Program)), descriptions(lines));
}

void LanguagePagesTest::statusBarShowsVersion_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("classes"); // the category class list is offered
    QTest::newRow("new sheet") << QString() << "1.15" << true;
    QTest::newRow("1.15") << "03-ups-debugger-pad115.xml"
                          << "1.15" << false;
    QTest::newRow("3.10") << "21-emphasize-pad310-en-de-fr-es.xml"
                          << "3.10" << true;
    QTest::newRow("4.0") << "31-smplayer-appvisor-pad40-41langs-fr.xml"
                         << "4.0" << true;
}

void LanguagePagesTest::statusBarShowsVersion()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QFETCH(bool, classes);
    if (!file.isEmpty())
        open(file);
    QLabel *version = form()->statusPanel(1);
    QCOMPARE(version->text(), shown);
    QCOMPARE(version->accessibleName(), QStringLiteral("Version PAD du document"));
    QVERIFY(version->toolTip().endsWith(shown));
    // An open 1.x file has no category class; the sheet's own files write it for 3.11 and 4.0.
    QCOMPARE(sheet()->control("ComboBox6")->isEnabled(), classes);
    sheet()->Nouveau();
    QCOMPARE(version->text(), QStringLiteral("1.15"));
    QVERIFY(sheet()->control("ComboBox6")->isEnabled());
}

QTEST_MAIN(LanguagePagesTest)
#include "LanguagePagesTest.moc"
