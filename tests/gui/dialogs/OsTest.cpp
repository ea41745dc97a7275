#include "SheetFixture.h"
#include "TestFiles.h"
#include "core/check/PadRules.h"
#include "core/format/PadValueLists.h"
#include "gui/dialogs/TOs.h"
#include "gui/sheet/TZuzuva.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

const QDate kToday(2026, 4, 10);

const QString kPad311 = QStringLiteral("26-pwsafe-pad311.xml");
const QString kPad40 = QStringLiteral("31-smplayer-appvisor-pad40-41langs-fr.xml");
const QString kPad40Others = QStringLiteral("36-anystatus-appvisor-pad40.xml");

QCheckBox *box(TOs &os, const QString &name)
{
    for (QCheckBox *each : os.CheckBox) {
        if (each->text() == name)
            return each;
    }
    return nullptr;
}

QStringList tickedNames(const TOs &os)
{
    QStringList names;
    for (const QCheckBox *each : os.CheckBox) {
        if (each->isChecked())
            names << each->text();
    }
    return names;
}

QLabel *othersLabel(TOs &os) { return os.findChild<QLabel *>(QStringLiteral("others")); }
QScrollArea *othersArea(TOs &os) { return os.findChild<QScrollArea *>(QStringLiteral("othersArea")); }

} // namespace

/// The supported-systems dialog on the sheet's "O.S." field: the boxes are
/// the systems of the document's version, and what they cannot show stays.
class OsTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialog_data();
    void dialog();
    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void longFieldScrolls();
    void everyBoxPassesTheCheck_data();
    void everyBoxPassesTheCheck();

private:
    /// An empty sheet, the document a .pml file holds, for an empty name; else a corpus file opened in place.
    void openDocument(const QString &corpusFile);
    /// Runs the dialog from the "..." button; `act` looks at it and closes it.
    void runDialog(const std::function<void(TOs &)> &act);
    void addContexts();
    /// The findings on the systems of the document "Enregistrer" would write.
    QStringList systemFindings(const QString &corpusFile);
};

void OsTest::init() { setUpSheet(); }

void OsTest::cleanup() { tearDownSheet(); }

void OsTest::openDocument(const QString &corpusFile)
{
    if (corpusFile.isEmpty())
        return;
    const QString file = m_dir->file(QStringLiteral("pad.xml"));
    putFile(file, fileBytes(testData(QStringLiteral("corpus/") + corpusFile)));
    QVERIFY(m_sheet->openDocument(file));
}

void OsTest::runDialog(const std::function<void(TOs &)> &act)
{
    bool ran = false;
    m_fake->answerModal([&](QDialog &dialog) {
        ran = true;
        act(static_cast<TOs &>(dialog));
        return dialog.result();
    });
    m_sheet->SpeedButton3Click();
    QVERIFY(ran);
}

void OsTest::addContexts()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("unlisted");
    // The lists' sizes and names as the format's descriptions give them.
    QTest::newRow(".pml sheet") << QString() << int(PadVersion::V3) << 65 << "Windows Vista Ultimate x64"
                                << "Win7 x32";
    QTest::newRow("PAD 3.11 file") << kPad311 << int(PadVersion::V3) << 65 << "Windows2000"
                                   << "Win2000";
    QTest::newRow("PAD 4.0 file") << kPad40 << int(PadVersion::V4) << 38 << "Win7 x32"
                                  << "Windows2000";
}

QStringList OsTest::systemFindings(const QString &corpusFile)
{
    const QList<Finding> findings = corpusFile.isEmpty() ? PadRules::checkDocument(m_sheet->document(), kToday)
                                                         : PadRules::checkBytes(m_sheet->padFileBytes(), kToday);
    QStringList messages;
    for (const Finding &finding : findings) {
        if (finding.element == u"Program_OS_Support")
            messages << finding.message;
    }
    return messages;
}

void OsTest::dialog_data() { addContexts(); }

void OsTest::dialog()
{
    QFETCH(QString, document);
    QFETCH(int, version);
    QFETCH(int, count);
    QFETCH(QString, listed);
    QFETCH(QString, unlisted);
    openDocument(document);
    m_sheet->edit("Edit24")->clear();
    runDialog([&](TOs &os) {
        os.show();
        QCOMPARE(os.windowTitle(), QStringLiteral("Système supportés"));
        QCOMPARE(os.minimumSize(), os.maximumSize());
        QCOMPARE(os.Button1->text(), QStringLiteral("Annuler"));
        QCOMPARE(os.Button2->text(), QStringLiteral("OK"));
        QVERIFY(!os.Button1->isDefault() && !os.Button2->isDefault());
        QCOMPARE(os.focusWidget(), os.Button1);
        QVERIFY(os.Button2->y() > os.Button1->y());
        QCOMPARE(os.CheckBox.size(), count);
        QVERIFY(box(os, listed) && !box(os, unlisted));
        // The boxes are the vocabulary's list of the version, in its order, and nothing else.
        QStringList offered;
        for (const QCheckBox *each : os.CheckBox)
            offered << QString(each->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
        QCOMPARE(offered, PadValueLists::values(ValueList::System, PadVersion(version)));
        QVERIFY(!othersArea(os)->isVisible());
        // Tab: Annuler, OK, then the boxes down each column, and round again.
        os.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&os));
        QList<QWidget *> tabbed{os.focusWidget()};
        for (qsizetype i = 0; i < count + 2; ++i) {
            QTest::keyClick(os.focusWidget(), Qt::Key_Tab);
            tabbed << os.focusWidget();
        }
        QList<QWidget *> order{os.Button1, os.Button2};
        order << QList<QWidget *>(os.CheckBox.begin(), os.CheckBox.end()) << os.Button1;
        QCOMPARE(tabbed, order);
        for (qsizetype i = 0; i < count; ++i) {
            QCheckBox *each = os.CheckBox[i];
            QCOMPARE(each->objectName(), QStringLiteral("CheckBox%1").arg(i + 1));
            QVERIFY(!each->isChecked());
            // Whole, inside the dialog, left of the buttons.
            QVERIFY2(each->width() >= each->sizeHint().width(), qPrintable(each->text()));
            QVERIFY(os.rect().contains(each->geometry()));
            QVERIFY(each->geometry().right() < os.Button1->x());
            if (i == 0)
                continue;
            QCheckBox *previous = os.CheckBox[i - 1];
            const bool below = each->x() == previous->x() && each->y() > previous->y();
            const bool nextColumn = each->x() > previous->geometry().right() && each->y() == os.CheckBox[0]->y();
            QVERIFY2(below || nextColumn, qPrintable(each->text()));
        }
        os.Button1->click();
    });
}

void OsTest::reading_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("field"); // null: the file's own
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("others");
    // clang-format off
    QTest::newRow("1.x-3.x names") << QString() << "Win95,Win98 WinME" << QStringList{"Win95", "Win98", "WinME"} << QStringList{};
    QTest::newRow("case counts") << QString() << "linux,Unix" << QStringList{"Unix"} << QStringList{"linux"};
    QTest::newRow("newer systems") << QString() << "Windows 10,macOS,Linux" << QStringList{"Linux"} << QStringList{"Windows 10", "macOS"};
    QTest::newRow("the dialog's former text") << QString() << "Win95/98/Me" << QStringList{"Win95", "Win98", "WinME"} << QStringList{};
    QTest::newRow("4.0 names in a .pml") << QString() << "Win2000,Windows2000" << QStringList{"Windows2000"} << QStringList{"Win2000"};
    QTest::newRow("3.11 file with 4.0 names") << kPad311 << QString() << QStringList{}
                                               << QStringList{"Win10 x32", "Win10 x64", "Win7 x32", "Win7 x64"};
    QTest::newRow("1.x-3.x names in 4.0") << kPad40 << "Win2000,Windows2000, Win95" << QStringList{"Win2000"} << QStringList{"Windows2000", "Win95"};
    QTest::newRow("4.0 file with many others") << kPad40Others << QString()
        << QStringList{"Win2000", "Win7 x32", "Win7 x64", "WinOther", "WinServer", "WinVista", "WinVista x64", "WinXP", "Windows 8"}
        << QStringList{"Windows 10", "Windows2000", "Windows2003", "Windows Server 2000", "Windows Server 2003",
                       "Windows Server 2008", "Windows Server 2008r2", "Windows Server 2012",
                       "Windows Tablet PC Edition 2005", "Windows Media Center Edition 2005",
                       "Windows Vista Starter", "Windows Vista Home Basic", "Windows Vista Home Premium",
                       "Windows Vista Business", "Windows Vista Enterprise", "Windows Vista Ultimate",
                       "Windows Vista Home Basic x64", "Windows Vista Home Premium x64", "Windows Vista Business x64",
                       "Windows Vista Enterprise x64", "Windows Vista Ultimate x64"};
    // clang-format on
}

void OsTest::reading()
{
    QFETCH(QString, document);
    QFETCH(QString, field);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, others);
    openDocument(document);
    if (!field.isNull())
        m_sheet->edit("Edit24")->setText(field);
    const QString before = m_sheet->edit("Edit24")->text();
    runDialog([&](TOs &os) {
        os.show();
        QCOMPARE(tickedNames(os), ticked);
        QLabel &label = *othersLabel(os);
        QScrollArea &area = *othersArea(os);
        QCOMPARE(area.isVisible(), !others.isEmpty());
        if (others.isEmpty())
            return os.Button2->click();
        QCOMPARE(label.text(), QStringLiteral("autres : ") + others.join(QStringLiteral(", ")));
        QCOMPARE(label.textFormat(), Qt::PlainText);
        // Under the boxes, as wide as they are, wrapped and whole.
        QVERIFY(area.y() > os.CheckBox.last()->geometry().bottom());
        QVERIFY(area.geometry().right() < os.Button1->x());
        QVERIFY(os.rect().contains(area.geometry()));
        QCoreApplication::processEvents();
        QVERIFY(!area.verticalScrollBar()->isVisible());
        QCOMPARE(area.viewport()->height(), label.heightForWidth(area.viewport()->width()));
        // OK with no box changed keeps the text as typed.
        os.Button2->click();
    });
    QCOMPARE(m_sheet->edit("Edit24")->text(), before);
}

void OsTest::writing_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("click");
    QTest::addColumn<QString>("close"); // "ok", "annuler", "escape", "closebox"
    QTest::addColumn<QString>("written");
    // The ticked systems in the list's order, then the others in theirs, separated by commas.
    // clang-format off
    QTest::newRow("others kept after the ticked") << QString() << "Windows 10,macOS,Linux" << QStringList{"Win95"} << "ok"
                                                  << "Win95,Linux,Windows 10,macOS";
    QTest::newRow("the list's order") << QString() << "Linux WinXP" << QStringList{"MS-DOS", "Win95"} << "ok"
                                      << "Win95,WinXP,Linux,MS-DOS";
    QTest::newRow("unticking leaves the others") << QString() << "macOS,Linux" << QStringList{"Linux"} << "ok"
                                                 << "macOS";
    QTest::newRow("the dialog never empties the field") << QString() << "Linux" << QStringList{"Linux"} << "ok"
                                                        << "Linux";
    QTest::newRow("boxes changed back keep the text") << QString() << "Linux  ,WinXP" << QStringList{"Linux", "Linux"} << "ok"
                                                      << "Linux  ,WinXP";
    QTest::newRow("4.0 names in a 4.0 file") << kPad40 << "WinXP,WinVista,Win7 x64,Linux" << QStringList{"Windows 8"} << "ok"
                                             << "Linux,Win7 x64,WinVista,WinXP,Windows 8";
    QTest::newRow("Annuler") << QString() << "ancien" << QStringList{"Win95"} << "annuler"
                             << "ancien";
    QTest::newRow("Escape") << QString() << "ancien" << QStringList{"Win95"} << "escape"
                            << "ancien";
    QTest::newRow("close box") << QString() << "ancien" << QStringList{"Win95"} << "closebox"
                               << "ancien";
    // clang-format on
}

void OsTest::writing()
{
    QFETCH(QString, document);
    QFETCH(QString, field);
    QFETCH(QStringList, click);
    QFETCH(QString, close);
    QFETCH(QString, written);
    openDocument(document);
    m_sheet->edit("Edit24")->setText(field);
    m_sheet->model().programChanged = false;
    runDialog([&](TOs &os) {
        for (const QString &name : click) {
            QVERIFY2(box(os, name), qPrintable(name));
            box(os, name)->click();
        }
        if (close == u"ok")
            os.Button2->click();
        else if (close == u"annuler")
            os.Button1->click();
        else if (close == u"escape")
            QTest::keyClick(&os, Qt::Key_Escape);
    });
    QCOMPARE(m_sheet->edit("Edit24")->text(), written);
    QCOMPARE(m_sheet->model().programChanged, written != field);
}

void OsTest::longFieldScrolls()
{
    QStringList names;
    for (int i = 0; i < 400; ++i)
        names << QStringLiteral("Amiga %1").arg(i);
    m_sheet->edit("Edit24")->setText(names.join(u','));
    runDialog([&](TOs &os) {
        os.show();
        // The area sets its scroll bar on the layout request its text posts.
        QCoreApplication::processEvents();
        // The dialog keeps to the screen and its buttons; the names scroll, all of them there.
        QVERIFY(os.height() < os.screen()->availableGeometry().height());
        QVERIFY(othersArea(os)->verticalScrollBar()->isVisible());
        QCOMPARE(othersArea(os)->focusPolicy(), Qt::StrongFocus);
        QVERIFY(othersLabel(os)->text().endsWith(u"Amiga 399"));
        os.Button1->click();
    });
}

void OsTest::everyBoxPassesTheCheck_data() { addContexts(); }

void OsTest::everyBoxPassesTheCheck()
{
    QFETCH(QString, document);
    QFETCH(int, count);
    openDocument(document);
    m_sheet->edit("Edit24")->clear();
    runDialog([&](TOs &os) {
        for (QCheckBox *each : os.CheckBox)
            each->click();
        os.Button2->click();
    });
    QCOMPARE(m_sheet->edit("Edit24")->text().count(u',') + 1, count);
    QCOMPARE(systemFindings(document), QStringList());
}

QTEST_MAIN(OsTest)
#include "OsTest.moc"
