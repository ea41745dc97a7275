#include "MainFormFixture.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/RadioGroup.h"
#include "gui/widgets/TypingLimit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

class SheetTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pagesInOrder();
    void everyControlAsTheTableGivesIt();
    void initialContents_data();
    void initialContents();
    void accessibleNames_data();
    void accessibleNames();
    void descriptionLabelsStayBesideTheirBoxes_data();
    void descriptionLabelsStayBesideTheirBoxes();
    void typingLimits_data();
    void typingLimits();
    void programTextStaysWhole();
    void combosHoldAnyLength_data();
    void combosHoldAnyLength();
    void memoLimitCountsLineBreaksAsTwo();
    void memoLinesAreParagraphs();
    void changeTracking_data();
    void changeTracking();
    void sameValueReportsNothing();
    void activationRunsOnce();
    void destructionDeletesPreviewFile();

private:
    std::unique_ptr<MainFormFixture> m_fixture;
    TestDir *m_dir = nullptr;
    FakePlatform *m_platform = nullptr;
    std::unique_ptr<TMainForm> &form() { return m_fixture->form; }
    TZuzuva *m_sheet = nullptr;
};

void SheetTest::init()
{
    m_fixture = std::make_unique<MainFormFixture>();
    m_dir = m_fixture->dir.get();
    m_platform = m_fixture->platform.get();
    m_sheet = form()->sheet();
}

void SheetTest::cleanup()
{
    const QStringList problems = m_fixture->finish();
    m_fixture.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void SheetTest::pagesInOrder()
{
    // The file's other elements come after the pages the table gives.
    const QStringList expected = {"Infos Editeur", "Infos Logiciel", "Descriptions", "Infos Web",      "Autorisations",
                                  "AFAS",          "Extensions",     "Source",       "Autres éléments"};
    const QStringList names = {"TabSheet1", "TabSheet2", "TabSheet3",  "TabSheet4",        "TabSheet5",
                               "TabSheet6", "TabSheet9", "TabSheet10", "PageOtherElements"};
    QTabWidget *pages = m_sheet->pages();
    QCOMPARE(pages->count(), expected.size());
    for (int i = 0; i < pages->count(); ++i) {
        QCOMPARE(pages->tabText(i), expected.at(i));
        QCOMPARE(pages->widget(i)->objectName(), names.at(i));
    }
    QCOMPARE(pages->currentIndex(), 0);
    QTabWidget *languages = m_sheet->tabs("PageControl2");
    QCOMPARE(languages->tabText(0), QStringLiteral("Français"));
    QCOMPARE(languages->tabText(1), QStringLiteral("Anglais"));
    QCOMPARE(languages->widget(0)->objectName(), QStringLiteral("TabSheet7"));
    QCOMPARE(languages->currentIndex(), 0);
    QVERIFY(pages->widget(2)->isAncestorOf(languages));
    QCOMPARE(m_sheet->caption(), QStringLiteral("Fiche logiciel"));
    QCOMPARE(m_sheet->model().codage, QStringLiteral("\"Windows-1252\""));
}

void SheetTest::everyControlAsTheTableGivesIt()
{
    int count = 0;
    for (const FieldDef &field : FieldTable::fields()) {
        const QString name = QString::fromLatin1(field.name);
        // Asking for a control builds its page.
        QWidget *widget = m_sheet->control(field.name);
        const auto found = m_sheet->findChildren<QWidget *>(name);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.constFirst(), widget);
        QVERIFY2(m_sheet->page(field.page)->isAncestorOf(widget), field.name);
        switch (field.kind) {
        case FieldKind::Edit:
            QVERIFY2(qobject_cast<QLineEdit *>(widget), field.name);
            QCOMPARE(typingLimit(qobject_cast<QLineEdit *>(widget)), field.limit);
            break;
        case FieldKind::Combo:
            QVERIFY2(qobject_cast<QComboBox *>(widget) && qobject_cast<QComboBox *>(widget)->isEditable(), field.name);
            break;
        case FieldKind::Memo:
            QVERIFY2(qobject_cast<Memo *>(widget), field.name);
            QCOMPARE(qobject_cast<Memo *>(widget)->maxLength(), field.limit);
            break;
        case FieldKind::CheckBox:
            QVERIFY2(qobject_cast<QCheckBox *>(widget), field.name);
            QCOMPARE(qobject_cast<QCheckBox *>(widget)->text(), QString::fromUtf8(field.label));
            QVERIFY(!qobject_cast<QCheckBox *>(widget)->isChecked());
            break;
        case FieldKind::CheckList:
            QCOMPARE(widget, m_sheet->checkList("CheckListBox1"));
            break;
        case FieldKind::RadioGroup:
            QCOMPARE(widget, m_sheet->radioGroup("RadioGroup1"));
            break;
        }
        ++count;
    }
    // 22 publisher edits, 68 program controls, 6 descriptions and the Source page.
    QCOMPARE(count, 22 + 68 + 6 + 1);
    for (int i = 1; i <= 13; ++i)
        QVERIFY2(m_sheet->button(qPrintable(QStringLiteral("SpeedButton%1").arg(i))), qPrintable(QString::number(i)));
    for (int i = 4; i <= 13; ++i)
        QCOMPARE(m_sheet->button(qPrintable(QStringLiteral("SpeedButton%1").arg(i)))->toolTip(),
                 QStringLiteral("Vérifier lien"));
    for (const char *counter : {"Label84", "Label85", "Label86"}) {
        QCOMPARE(m_sheet->label(counter)->text(), QStringLiteral("0 car"));
        QCOMPARE(m_sheet->label(counter)->width(), 85);
    }
}

void SheetTest::initialContents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("ComboBox1") << "ComboBox1"
                               << "Shareware"
                               << QStringList{"Shareware", "Freeware", "Adware", "Demo", "Commercial", "Data Only"};
    QTest::newRow("ComboBox2") << "ComboBox2"
                               << "Major Update" << QStringList{"MAJ majeure",  "MAJ Mineure",  "Nouvelle release",
                                                                "Major Update", "Minor Update", "New Release",
                                                                "Beta",         "Alpha",        "Media Only"};
    QTest::newRow("ComboBox3") << "ComboBox3"
                               << "EUR" << QStringList{"EUR"};
    QTest::newRow("ComboBox4") << "ComboBox4"
                               << "Install and Uninstall"
                               << QStringList{"Install et Unistall", "Install Seulement",    "Pas d'Install",
                                              "Uninstall Seulement", "Install and Unistall", "Install Only",
                                              "No Install Support",  "Unistall Only"};
    QTest::newRow("ComboBox5") << "ComboBox5"
                               << "" << QStringList{"Audio",         "Business", "Developpement Tools",
                                                    "Education",     "Games",    "Graphics",
                                                    "Home/Hobby",    "Internet", "Miscellanous",
                                                    "Screen Savers", "Utilities"};
}

void SheetTest::initialContents()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QComboBox *combo = m_sheet->combo(qPrintable(name));
    QCOMPARE(combo->currentText(), text);
    QStringList actual;
    for (int i = 0; i < combo->count(); ++i)
        actual << combo->itemText(i);
    QCOMPARE(actual, items);
    QCOMPARE(m_sheet->checkList("CheckListBox1")->count(), 2);
    QCOMPARE(m_sheet->checkList("CheckListBox1")->item(0)->text(), QStringLiteral("French"));
    QCOMPARE(m_sheet->checkList("CheckListBox1")->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(m_sheet->radioGroup("RadioGroup1")->itemIndex(), -1);
    QCOMPARE(m_sheet->radioGroup("RadioGroup1")->items(), (QStringList{"Jours", "Utilisations", "Autre"}));
}

void SheetTest::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessible");
    QTest::newRow("label buddy") << "Edit17"
                                 << "Nom prog";
    QTest::newRow("publisher") << "Edit1"
                               << "Société";
    QTest::newRow("day box") << "Edit19"
                             << "Date version, jour";
    QTest::newRow("amount") << "Edit23"
                            << "Prix (Autre), montant";
    QTest::newRow("english memo") << "Memo6"
                                  << "Descr. 2000 car, anglais";
    QTest::newRow("web") << "Edit53"
                         << "URL Secondaitre";
}

void SheetTest::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, accessible);
    QWidget *widget = m_sheet->control(qPrintable(name));
    QString actual = widget->accessibleName();
    if (actual.isEmpty()) {
        for (QLabel *label : m_sheet->findChildren<QLabel *>()) {
            if (label->buddy() == widget)
                actual = label->text();
        }
    }
    QCOMPARE(actual, accessible);
}

void SheetTest::descriptionLabelsStayBesideTheirBoxes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("box");
    QTest::newRow("450, English") << "Descr. 450 car"
                                  << "TabSheet8"
                                  << "Memo5";
    QTest::newRow("2000, English") << "Descr. 2000 car"
                                   << "TabSheet8"
                                   << "Memo6";
    QTest::newRow("250, English") << "Descr. 250 car"
                                  << "TabSheet8"
                                  << "Memo4";
    QTest::newRow("keywords, English") << "Mots-Clé"
                                       << "TabSheet8"
                                       << "Edit44";
    QTest::newRow("450, French") << "Descr. 450 car"
                                 << "TabSheet7"
                                 << "Memo2";
    QTest::newRow("2000, French") << "Descr. 2000 car"
                                  << "TabSheet7"
                                  << "Memo3";
}

// The six labels serve both language pages: after the window changes size
// they stand beside the boxes of the page on show, not where the other
// page's boxes were.
void SheetTest::descriptionLabelsStayBesideTheirBoxes()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QString, box);
    m_sheet->pages()->setCurrentWidget(m_sheet->page("TabSheet3"));
    // The other language first, then this one, then a larger window.
    m_sheet->tabs("PageControl2")->setCurrentIndex(shown == QLatin1String("TabSheet7") ? 1 : 0);
    QVERIFY(QTest::qWaitForWindowExposed(form().get()));
    m_sheet->tabs("PageControl2")->setCurrentWidget(m_sheet->page(qPrintable(shown)));
    form()->resize(900, 720);
    QWidget *target = m_sheet->control(qPrintable(box));
    QLabel *label = nullptr;
    for (QLabel *l : m_sheet->page("TabSheet3")->findChildren<QLabel *>()) {
        if (l->text() == caption)
            label = l;
    }
    QVERIFY(label);
    const auto span = [this](QWidget *w) {
        const int top = w->mapTo(m_sheet, QPoint(0, 0)).y();
        return std::pair{top, top + w->height()};
    };
    const auto beside = [&] {
        return span(label).first >= span(target).first && span(label).second <= span(target).second;
    };
    // Layouts settle on the next turns of the event loop.
    QTRY_VERIFY2_WITH_TIMEOUT(beside(),
                              qPrintable(QStringLiteral("label %1-%2, box %3-%4")
                                             .arg(span(label).first)
                                             .arg(span(label).second)
                                             .arg(span(target).first)
                                             .arg(span(target).second)),
                              2000);
}

void SheetTest::typingLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::newRow("day") << "Edit19" << 2;
    QTest::newRow("year") << "Edit36" << 4;
    QTest::newRow("french 45") << "Edit42" << 45;
    QTest::newRow("english 80") << "Edit46" << 80;
    QTest::newRow("english keywords, none") << "Edit44" << 0;
    QTest::newRow("name, none") << "Edit17" << 0;
}

void SheetTest::typingLimits()
{
    QFETCH(QString, name);
    QFETCH(int, limit);
    QLineEdit *edit = m_sheet->edit(qPrintable(name));
    const int typed = limit > 0 ? limit + 5 : 120;
    QTest::keyClicks(edit, QString(typed, u'7'));
    QCOMPARE(edit->text().size(), limit > 0 ? limit : typed);
}

void SheetTest::programTextStaysWhole()
{
    const QString longText(300, u'x');
    m_sheet->edit("Edit42")->setText(longText);
    QCOMPARE(m_sheet->edit("Edit42")->text(), longText);
    const QString hugeText(100000, u'y');
    m_sheet->edit("Edit17")->setText(hugeText);
    QCOMPARE(m_sheet->edit("Edit17")->text(), hugeText);
    m_sheet->memo("Memo1")->setText(longText);
    QCOMPARE(m_sheet->memo("Memo1")->text(), longText);
    // Over the limit, the user may still shorten the text but not lengthen it.
    QLineEdit *edit = m_sheet->edit("Edit42");
    edit->setFocus();
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text().size(), 299);
    QTest::keyClicks(edit, QStringLiteral("y"));
    QCOMPARE(edit->text().size(), 299);
}

void SheetTest::combosHoldAnyLength_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5"})
        QTest::newRow(name) << name;
}

void SheetTest::combosHoldAnyLength()
{
    QFETCH(QString, name);
    const QString value = QString(40000, u'x') + u'z';
    const FieldDef &field = *FieldTable::find(qPrintable(name));
    m_sheet->model().setText(field, value);
    QCOMPARE(m_sheet->combo(qPrintable(name))->currentText(), value);
    QLineEdit *edit = m_sheet->combo(qPrintable(name))->lineEdit();
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QCOMPARE(m_sheet->model().text(field), value + QStringLiteral("ab"));
}

void SheetTest::memoLimitCountsLineBreaksAsTwo()
{
    Memo *memo = m_sheet->memo("Memo4");
    QCOMPARE(memo->maxLength(), 250);
    m_sheet->tabs("PageControl2")->setCurrentWidget(m_sheet->page("TabSheet8"));
    memo->setFocus();
    QTest::keyClicks(memo, QString(247, u'a'));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("bcd"));
    // 247 + 2 for the break leaves room for one character.
    QCOMPARE(memo->countedLength(), 250);
    QCOMPARE(memo->lines(), (QStringList{QString(247, u'a'), QStringLiteral("b")}));
    QCOMPARE(m_sheet->label("Label84")->text(), QStringLiteral("250"));
}

void SheetTest::memoLinesAreParagraphs()
{
    Memo *memo = m_sheet->memo("Memo3");
    memo->resize(60, 200);
    memo->setText(QStringLiteral("a long paragraph that wraps on screen\r\n\r\nlast\r\n"));
    QCOMPARE(memo->lines(),
             (QStringList{QStringLiteral("a long paragraph that wraps on screen"), QString(), QStringLiteral("last")}));
    memo->setLines({});
    QCOMPARE(memo->lines(), QStringList());
}

namespace {
enum class Flag { None, Program, Publisher };
}
Q_DECLARE_METATYPE(Flag)

void SheetTest::changeTracking_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Flag>("flag");
    QTest::addColumn<bool>("valide");
    QTest::newRow("publisher edit") << "Edit1" << Flag::Publisher << true;
    QTest::newRow("publisher state") << "Edit63" << Flag::Publisher << true;
    QTest::newRow("program edit") << "Edit17" << Flag::Program << false;
    QTest::newRow("combo") << "ComboBox2" << Flag::Program << false;
    QTest::newRow("description edit") << "Edit46" << Flag::Program << false;
    QTest::newRow("description memo") << "Memo5" << Flag::Program << false;
    QTest::newRow("permissions memo") << "Memo8" << Flag::Program << false;
    QTest::newRow("extensions memo") << "Memo9" << Flag::Program << false;
    QTest::newRow("check box") << "CheckBox3" << Flag::Program << false;
    QTest::newRow("yaskifo box") << "CheckBox9" << Flag::Program << false;
    QTest::newRow("radio group") << "RadioGroup1" << Flag::Program << false;
    QTest::newRow("membership number") << "Edit59" << Flag::Program << false;
    QTest::newRow("yaskifo link") << "Edit68" << Flag::Program << false;
    QTest::newRow("languages") << "CheckListBox1" << Flag::Program << false;
    QTest::newRow("source") << "Memo10" << Flag::None << false;
}

void SheetTest::changeTracking()
{
    QFETCH(QString, name);
    QFETCH(Flag, flag);
    QFETCH(bool, valide);
    QWidget *widget = m_sheet->control(qPrintable(name));
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(QStringLiteral("x"));
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setCurrentIndex(0);
    else if (auto *memo = qobject_cast<Memo *>(widget))
        memo->setText(QStringLiteral("x\ny"));
    else if (auto *check = qobject_cast<QCheckBox *>(widget))
        check->setChecked(true);
    else if (auto *radio = qobject_cast<RadioGroup *>(widget))
        radio->setItemIndex(2);
    else if (auto *list = qobject_cast<QListWidget *>(widget))
        list->item(1)->setCheckState(Qt::Checked);
    else
        QFAIL("unknown control");
    QCOMPARE(m_sheet->model().programChanged, flag == Flag::Program);
    QCOMPARE(m_sheet->model().publisherChanged, flag == Flag::Publisher);
    QCOMPARE(form()->action("SaveItem")->isEnabled(), valide);
}

void SheetTest::sameValueReportsNothing()
{
    m_sheet->combo("ComboBox1")->setEditText(QStringLiteral("Shareware"));
    m_sheet->edit("Edit1")->setText(QString());
    m_sheet->memo("Memo1")->setText(QString());
    m_sheet->checkBox("CheckBox1")->setChecked(false);
    m_sheet->checkList("CheckListBox1")->item(0)->setCheckState(Qt::Unchecked);
    m_sheet->radioGroup("RadioGroup1")->setItemIndex(-1);
    QVERIFY(!m_sheet->model().programChanged);
    QVERIFY(!m_sheet->model().publisherChanged);
    QCOMPARE(m_sheet->label("Label84")->text(), QStringLiteral("0 car"));
    QVERIFY(!form()->action("SaveItem")->isEnabled());

    // Back to nothing selected is a change of its own.
    m_sheet->radioGroup("RadioGroup1")->setItemIndex(0);
    m_sheet->model().programChanged = false;
    m_sheet->radioGroup("RadioGroup1")->setItemIndex(-1);
    QCOMPARE(m_sheet->radioGroup("RadioGroup1")->itemIndex(), -1);
    QVERIFY(m_sheet->model().programChanged);
}

void SheetTest::activationRunsOnce()
{
    // The preview file lies in a folder of its own under the temporary folder.
    const QString path = m_sheet->previewFile();
    const QFileInfo preview(path);
    QCOMPARE(preview.fileName(), QStringLiteral("kivrotmp.htm"));
    QVERIFY(QFileInfo(preview.absolutePath()).isDir());
    QCOMPARE(QFileInfo(preview.absolutePath()).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    m_sheet->session().part(SheetPart::Program).path = QStringLiteral("kept.pml");
    QDir::setCurrent(QDir::tempPath());
    m_sheet->FormActivate();
    QCOMPARE(m_sheet->previewFile(), path);
    QCOMPARE(m_sheet->programFile(), QStringLiteral("kept.pml"));
    QDir::setCurrent(m_dir->path());
}

void SheetTest::destructionDeletesPreviewFile()
{
    QFile preview(m_sheet->previewFile());
    QVERIFY(preview.open(QIODevice::WriteOnly));
    preview.close();
    form().reset();
    QVERIFY(!QFile::exists(preview.fileName()));
    QVERIFY(!QFileInfo::exists(QFileInfo(preview).absolutePath()));
}

QTEST_MAIN(SheetTest)
#include "SheetTest.moc"
