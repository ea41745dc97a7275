// What the lists and boxes of the sheet give the PAD document: the format's
// values and the names where their labels say, while Kivro's own files keep
// what they always held.
#include "FilesTestSupport.h"
#include "app/TZuzuva.h"
#include "platform/TextFile.h"
#include "widgets/Memo.h"
#include "widgets/RadioGroup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

class FormatValuesTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listItems_data();
    void listItems();
    void thirdExpiryChoice();
    void namesFollowTheirLabels_data();
    void namesFollowTheirLabels();

private:
    /// The Source page's text, the document as the sheet stands.
    QString source()
    {
        m_sheet->PageControl1->setCurrentWidget(m_sheet->page("TabSheet10"));
        const QString text = m_sheet->memo("Memo10")->text();
        m_sheet->PageControl1->setCurrentIndex(0);
        return text;
    }
    /// The XML export's text.
    QString exported()
    {
        m_fake->answerSaveDialog(chosen(m_dir->file("pad.xml"), 1));
        m_sheet->Exporter();
        return TextFile::readText(m_dir->file("pad.xml"));
    }
    void save()
    {
        m_fake->answerSaveDialog(chosen(m_dir->file("prog.pml"), 1));
        m_sheet->SaveAs();
        m_fake->answerSaveDialog(chosen(m_dir->file("soc.cml"), 2));
        m_sheet->SaveAs();
    }
};

void FormatValuesTest::init() { setUpSheet(); }

void FormatValuesTest::cleanup() { tearDownSheet(); }

void FormatValuesTest::listItems_data()
{
    // The items of the default lists that are not the format's own values.
    const QHash<QString, QString> aliases{
        {"MAJ majeure", "Major Update"},
        {"MAJ Mineure", "Minor Update"},
        {"Nouvelle release", "New Release"},
        {"Install et Unistall", "Install and Uninstall"},
        {"Install and Unistall", "Install and Uninstall"},
        {"Install Seulement", "Install Only"},
        {"Pas d'Install", "No Install Support"},
        {"Uninstall Seulement", "Uninstall Only"},
        {"Unistall Only", "Uninstall Only"},
        {"Developpement Tools", "Development Tools"},
        {"Miscellanous", "Miscellaneous"},
    };
    QTest::addColumn<QByteArray>("combo");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    FakePlatform platform;
    const TZuzuva sheet(platform, nullptr);
    const std::pair<const char *, const char *> combos[] = {{"ComboBox1", "Program_Type"},
                                                            {"ComboBox2", "Program_Release_Status"},
                                                            {"ComboBox3", "Program_Cost_Other_Code"},
                                                            {"ComboBox4", "Program_Install_Support"},
                                                            {"ComboBox5", "Program_Specific_Category"}};
    for (const auto &[name, element] : combos) {
        const QComboBox *combo = sheet.combo(name);
        for (int i = 0; i < combo->count(); ++i) {
            const QString item = combo->itemText(i);
            QTest::addRow("%s: %s", name, qPrintable(item))
                << QByteArray(name) << QString::fromLatin1(element) << i << aliases.value(item, item);
        }
    }
}

// Every item of the window's lists, chosen: the Source page and the export get
// the format's value; the program file keeps the item and opens with it.
void FormatValuesTest::listItems()
{
    QFETCH(QByteArray, combo);
    QFETCH(QString, element);
    QFETCH(int, index);
    QFETCH(QString, value);
    QComboBox *box = m_sheet->combo(combo.constData());
    box->setCurrentIndex(index);
    const QString item = box->currentText();
    const QString line = u'<' + element + u'>' + value + QStringLiteral("</") + element + u'>';
    QVERIFY2(source().contains(line), qPrintable(line));
    QVERIFY2(exported().contains(line), qPrintable(line));

    save();
    QVERIFY(TextFile::readText(m_dir->file("prog.pml")).contains(u'<' + element + u'>'));
    box->setCurrentIndex(-1);
    m_sheet->OpenFile(m_dir->file("prog.pml"));
    QCOMPARE(m_sheet->combo(combo.constData())->currentText(), item);
}

// "Autre" is the format's Either/Or; a program file of an earlier version, which wrote "Other", opens on it.
void FormatValuesTest::thirdExpiryChoice()
{
    RadioGroup *criterion = m_sheet->radioGroup("RadioGroup1");
    QCOMPARE(criterion->items().value(2), QStringLiteral("Autre"));
    criterion->setItemIndex(2);
    QVERIFY(source().contains(QStringLiteral("<Expire_Based_On>Either/Or</Expire_Based_On>")));
    QVERIFY(exported().contains(QStringLiteral("<Expire_Based_On>Either/Or</Expire_Based_On>")));

    save();
    QString program = TextFile::readText(m_dir->file("prog.pml"));
    QVERIFY(program.contains(QStringLiteral("<Expire_Based_On>Either/Or</Expire_Based_On>")));
    TextFile::writeLines(m_dir->file("old.pml"),
                         TextFile::splitLines(program.replace(QStringLiteral("Either/Or"), QStringLiteral("Other"))));
    criterion->setItemIndex(0);
    m_sheet->OpenFile(m_dir->file("old.pml"));
    QCOMPARE(criterion->itemIndex(), 2);
    criterion->setItemIndex(0);
    m_sheet->Importer(m_dir->file("pad.xml"));
    QCOMPARE(criterion->itemIndex(), 2);
}

void FormatValuesTest::namesFollowTheirLabels_data()
{
    QTest::addColumn<QString>("lastName");  // the box labelled "Nom", by its accessible name
    QTest::addColumn<QString>("firstName"); // the box labelled "Prénom"
    QTest::addColumn<QString>("who");       // Author or Contact
    QTest::newRow("author") << "Auteur, nom"
                            << "Auteur, prénom"
                            << "Author";
    QTest::newRow("contact") << "Contact, nom"
                             << "Contact, prénom"
                             << "Contact";
}

// "Nom" is the last name and "Prénom" the first, in the document both ways;
// a publisher file keeps them where earlier versions put them, so a stored
// one opens with each name in its box.
void FormatValuesTest::namesFollowTheirLabels()
{
    QFETCH(QString, lastName);
    QFETCH(QString, firstName);
    QFETCH(QString, who);
    const auto box = [this](const QString &accessibleName) {
        for (QLineEdit *edit : m_sheet->findChildren<QLineEdit *>()) {
            if (edit->accessibleName() == accessibleName)
                return edit;
        }
        return static_cast<QLineEdit *>(nullptr);
    };
    m_sheet->edit("Edit1"); // builds "Infos Editeur"
    QLineEdit *last = box(lastName);
    QLineEdit *first = box(firstName);
    QVERIFY(last && first);
    last->setText(QStringLiteral("Dupont"));
    first->setText(QStringLiteral("Jeanne"));
    const QString lastLine = QStringLiteral("<%1_Last_Name>Dupont</%1_Last_Name>").arg(who);
    const QString firstLine = QStringLiteral("<%1_First_Name>Jeanne</%1_First_Name>").arg(who);
    for (const QString &document : {source(), exported()}) {
        QVERIFY2(document.contains(lastLine), qPrintable(document));
        QVERIFY(document.contains(firstLine));
    }

    // The publisher file as every version has written it.
    save();
    const QString publisher = TextFile::readText(m_dir->file("soc.cml"));
    QVERIFY(publisher.contains(QStringLiteral("<%1_First_Name>Dupont</%1_First_Name>").arg(who)));
    QVERIFY(publisher.contains(QStringLiteral("<%1_Last_Name>Jeanne</%1_Last_Name>").arg(who)));
    last->clear();
    first->clear();
    m_sheet->OpenFile(m_dir->file("soc.cml"));
    QCOMPARE(last->text(), QStringLiteral("Dupont"));
    QCOMPARE(first->text(), QStringLiteral("Jeanne"));

    // A PAD document is read as it is written.
    last->clear();
    first->clear();
    m_sheet->Importer(m_dir->file("pad.xml"));
    QCOMPARE(last->text(), QStringLiteral("Dupont"));
    QCOMPARE(first->text(), QStringLiteral("Jeanne"));
}

QTEST_MAIN(FormatValuesTest)
#include "FormatValuesTest.moc"
