// Kivro as a desktop program: its files in the user's folder and none where
// it was started, the files named on its command line, the recent files of
// "Fichier", and the wheel over a box the user only scrolls past.
#include "FakePlatform.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/settings/PickLists.h"
#include "gui/dialogs/TBlocnotes.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/WheelGuard.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace {

const QString kProgram =
    QStringLiteral("  <Program_Info>\r\n    <Program_Name>%1</Program_Name>\r\n  </Program_Info>\r\n");
const QString kPublisher =
    QStringLiteral("  <Company_Info>\r\n    <Company_Name>%1</Company_Name>\r\n  </Company_Info>\r\n");

/// A program (.pml) or publisher (.cml) file holding one name.
void putPart(const QString &path, const QString &name)
{
    putFile(path, (path.endsWith(QLatin1String(".pml")) ? kProgram : kPublisher).arg(name).toUtf8());
}

/// A wheel turn down, at the middle of `widget`, as the mouse gives it.
void turnWheel(QWidget *widget)
{
    const QPointF middle = QRectF(widget->rect()).center();
    QWheelEvent wheel(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void userFilesLiveInTheUserFolder();
    void commandLineOpensFiles_data();
    void commandLineOpensFiles();
    void recentFiles();
    void recentFileGoneIsForgotten();
    void wheelOverUnfocusedBox_data();
    void wheelOverUnfocusedBox();
    void wheelOverTheSheetsDropDown();

private:
    /// The main window started with these files named on its command line.
    TMainForm &start(const QStringList &files = {});
    /// The texts of the recent files' items in "Fichier", in order.
    QStringList recentItems() const;

    std::unique_ptr<TestDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TMainForm> m_form;
    QString m_config; // the user's folder, apart from the start directory
};

void DesktopTest::init()
{
    m_dir = std::make_unique<TestDir>();
    m_platform = std::make_unique<FakePlatform>();
    m_config = m_dir->file(QStringLiteral("home/.config/Kivro"));
    m_platform->userFolderPath = m_config;
    QVERIFY(QDir().mkdir(m_dir->file(QStringLiteral("start"))));
    QDir::setCurrent(m_dir->file(QStringLiteral("start")));
}

void DesktopTest::cleanup()
{
    m_form.reset();
    const QStringList problems = m_platform->problems();
    m_platform.reset();
    m_dir.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

TMainForm &DesktopTest::start(const QStringList &files)
{
    m_form = std::make_unique<TMainForm>(*m_platform);
    m_form->start(files);
    return *m_form;
}

QStringList DesktopTest::recentItems() const
{
    QStringList texts;
    for (QAction *item : m_form->findChild<QMenu *>(QStringLiteral("FileMenu"))->actions()) {
        if (item->objectName().startsWith(QLatin1String("RecentFile")))
            texts.append(item->text());
    }
    return texts;
}

void DesktopTest::userFilesLiveInTheUserFolder()
{
    QVERIFY(QDir().mkpath(m_config));
    putFile(m_config + QStringLiteral("/Kivro.ini"), "\r\n\r\n0\r\n\r\n/opt/navigateur\r\n");
    putFile(m_config + QStringLiteral("/Kivro.cbx"), "[TYPE]\r\nLibre\r\n[LANGUES]\r\nFrench\r\n");
    putFile(m_config + QStringLiteral("/Kivro.nte"), "notes");
    TMainForm &form = start();
    TZuzuva &sheet = *form.sheet();
    QCOMPARE(sheet.browser(), QStringLiteral("/opt/navigateur"));
    QCOMPARE(sheet.combo("ComboBox1")->itemText(0), QStringLiteral("Libre"));

    QString notes;
    m_platform->answerModal([&](QDialog &dialog) {
        notes = static_cast<TBlocnotes &>(dialog).text();
        return int(QDialog::Rejected);
    });
    form.action("Blocnotes1")->trigger();
    QCOMPARE(notes, QStringLiteral("notes"));
    form.action("Index1")->trigger();
    QCOMPARE(m_platform->callsOf(QStringLiteral("help-contents")).size(), 1);
    QCOMPARE(m_platform->callsOf(QStringLiteral("help-contents")).at(0).text,
             QDir(m_config).filePath(QStringLiteral("Kivro.hlp")));

    // The preview's file lies in a private temporary folder, gone with the program.
    const QFileInfo preview(sheet.previewFile());
    QCOMPARE(preview.fileName(), QStringLiteral("kivrotmp.htm"));
    QVERIFY(preview.absolutePath().startsWith(QDir::tempPath() + u'/'));
    QVERIFY(QFileInfo(preview.absolutePath()).isDir());
    QVERIFY(preview.absolutePath() != m_dir->file(QStringLiteral("start")));

    QVERIFY(form.close());
    QCOMPARE(fileBytes(m_config + QStringLiteral("/Kivro.ini")), "\r\n\r\n0\r\n\r\n/opt/navigateur\r\n");
    QCOMPARE(fileBytes(m_config + QStringLiteral("/Kivro.cbx")),
             "[TYPE]\r\nLibre\r\n[MAJ]\r\n[DEVISE]\r\n[INSTALL]\r\n[CATEGORIES]\r\n[LANGUES]\r\nFrench\r\n");
    m_form.reset();
    QVERIFY(!QFileInfo::exists(preview.absolutePath()));
    // Nothing where the program was started.
    QCOMPARE(
        QDir(m_dir->file(QStringLiteral("start"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

void DesktopTest::commandLineOpensFiles_data()
{
    // Files in the start directory, named as a shell names them; "auto" turns
    // on the automatic opening of old.pml and old.cml.
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<bool>("autoOpen");
    QTest::addColumn<QString>("program");   // the name the sheet shows afterwards
    QTest::addColumn<QString>("publisher"); // likewise
    QTest::addColumn<QString>("error");
    QTest::newRow("both parts") << QStringList{"prog.pml", "soc.cml"} << false << "Prog"
                                << "Soc"
                                << "";
    QTest::newRow("a named part wins over the automatic opening") << QStringList{"prog.pml"} << true << "Prog"
                                                                  << "Old soc"
                                                                  << "";
    QTest::newRow("missing file") << QStringList{"absent.pml", "soc.cml"} << false << ""
                                  << "Soc"
                                  << "Le fichier {start}/absent.pml n'existe pas.";
    QTest::newRow("neither part")
        << QStringList{"pad.txt"} << false << ""
        << ""
        << "Le fichier {start}/pad.txt n'est ni un fichier programme (.pml) ni un fichier éditeur (.cml) : il "
           "n'est pas ouvert.";
}

void DesktopTest::commandLineOpensFiles()
{
    QFETCH(QStringList, named);
    QFETCH(bool, autoOpen);
    QFETCH(QString, program);
    QFETCH(QString, publisher);
    QFETCH(QString, error);
    const QString startDir = QDir::currentPath();
    putPart(QStringLiteral("prog.pml"), QStringLiteral("Prog"));
    putPart(QStringLiteral("soc.cml"), QStringLiteral("Soc"));
    putPart(QStringLiteral("old.pml"), QStringLiteral("Old prog"));
    putPart(QStringLiteral("old.cml"), QStringLiteral("Old soc"));
    putFile(QStringLiteral("pad.txt"), "texte");
    if (autoOpen) {
        QVERIFY(QDir().mkpath(m_config));
        putFile(m_config + QStringLiteral("/Kivro.ini"),
                QStringLiteral("%1/old.pml\r\n%1/old.cml\r\n1\r\n\r\n\r\n").arg(startDir).toUtf8());
    }
    if (!error.isEmpty())
        m_platform->expectError(error.replace(QStringLiteral("{start}"), startDir));

    TZuzuva &sheet = *start(named).sheet();
    QCOMPARE(sheet.edit("Edit17")->text(), program);
    QCOMPARE(sheet.edit("Edit1")->text(), publisher);
    if (!program.isEmpty() && !autoOpen)
        QCOMPARE(sheet.programFile(), QDir(startDir).filePath(QStringLiteral("prog.pml")));
    QVERIFY(!sheet.model().programChanged);
    QVERIFY(!sheet.model().publisherChanged);
}

void DesktopTest::recentFiles()
{
    QStringList files;
    for (int i = 1; i <= 9; ++i) {
        files.append(m_dir->file(QStringLiteral("p&%1.%2").arg(i).arg(i % 2 ? "pml" : "cml")));
        putPart(files.constLast(), QStringLiteral("Nom %1").arg(i));
    }
    TMainForm &form = start({files.at(0)});
    QCOMPARE(recentItems(), QStringList{QStringLiteral("&1 %1").arg(QString(files.at(0)).replace("&", "&&"))});
    for (int i = 1; i < 9; ++i) {
        m_platform->answerOpenDialog(FileDialogResult{true, files.at(i), 1});
        form.action("OpenItem")->trigger();
    }
    // The last opened first, eight at most; the separator stands before "Quitter".
    QStringList expected;
    for (int i = 8; i >= 1; --i)
        expected.append(QStringLiteral("&%1 %2").arg(9 - i).arg(QString(files.at(i)).replace("&", "&&")));
    QCOMPARE(recentItems(), expected);
    const QList<QAction *> items = form.findChild<QMenu *>(QStringLiteral("FileMenu"))->actions();
    QCOMPARE(items.at(items.size() - 2)->objectName(), QStringLiteral("NRecent"));
    QVERIFY(items.at(items.size() - 2)->isSeparator());

    // An item opens its file, which goes first.
    form.action("RecentFile4")->trigger();
    QCOMPARE(form.sheet()->edit("Edit1")->text(), QStringLiteral("Nom 6"));
    QCOMPARE(recentItems().constFirst(), QStringLiteral("&1 %1").arg(QString(files.at(5)).replace("&", "&&")));

    // They reach the next run through the settings file.
    QVERIFY(form.close());
    start();
    QCOMPARE(recentItems().size(), 8);
    QCOMPARE(recentItems().constFirst(), QStringLiteral("&1 %1").arg(QString(files.at(5)).replace("&", "&&")));
}

void DesktopTest::recentFileGoneIsForgotten()
{
    const QString kept = m_dir->file(QStringLiteral("kept.pml"));
    const QString gone = m_dir->file(QStringLiteral("gone.cml"));
    putPart(kept, QStringLiteral("Gardé"));
    QVERIFY(QDir().mkpath(m_config));
    putFile(m_config + QStringLiteral("/Kivro.ini"),
            QStringLiteral("\r\n\r\n0\r\n\r\n\r\n[RECENTS]\r\n%1\r\n%2\r\n").arg(gone, kept).toUtf8());
    TMainForm &form = start();
    QCOMPARE(recentItems().size(), 2);
    m_platform->expectError(QStringLiteral("Le fichier %1 n'existe pas.").arg(QDir::toNativeSeparators(gone)));
    form.action("RecentFile1")->trigger();
    QCOMPARE(recentItems(), QStringList{QStringLiteral("&1 %1").arg(kept)});
    QVERIFY(form.close());
    QVERIFY(!fileBytes(m_config + QStringLiteral("/Kivro.ini")).contains("gone.cml"));
}

void DesktopTest::wheelOverUnfocusedBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("drop-down") << "QComboBox";
    QTest::newRow("number box") << "QSpinBox";
}

void DesktopTest::wheelOverUnfocusedBox()
{
    QFETCH(QString, box);
    WheelGuard guard;
    qApp->installEventFilter(&guard);
    QScrollArea page;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *other = new QLineEdit;
    layout->addWidget(other);
    QWidget *field = nullptr;
    if (box == u"QComboBox") {
        auto *combo = new QComboBox;
        combo->addItems({"un", "deux", "trois"});
        field = combo;
    } else {
        auto *spin = new QSpinBox;
        spin->setValue(5);
        field = spin;
    }
    layout->addWidget(field);
    layout->addSpacing(2000);
    page.setWidget(content);
    page.resize(300, 200);
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    const auto value = [&] {
        if (auto *combo = qobject_cast<QComboBox *>(field))
            return combo->currentIndex();
        return static_cast<QSpinBox *>(field)->value();
    };
    // Scrolling past it neither changes it nor gives it the focus.
    QCOMPARE(field->focusPolicy(), Qt::StrongFocus);
    other->setFocus();
    const int before = value();
    turnWheel(field);
    QCOMPARE(value(), before);
    QVERIFY(page.verticalScrollBar()->value() > 0);
    // Clicked into, it takes the wheel as usual.
    field->setFocus();
    QVERIFY(field->hasFocus());
    turnWheel(field);
    QVERIFY(value() != before);
}

void DesktopTest::wheelOverTheSheetsDropDown()
{
    WheelGuard guard;
    qApp->installEventFilter(&guard);
    TMainForm &form = start();
    form.sheet()->showField(QStringLiteral("ComboBox1"));
    form.resize(640, 300);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QComboBox *type = form.sheet()->combo("ComboBox1");
    QScrollArea *page = nullptr;
    for (QWidget *holder = type->parentWidget(); holder && !page; holder = holder->parentWidget())
        page = qobject_cast<QScrollArea *>(holder);
    QVERIFY(page);
    QVERIFY(page->verticalScrollBar()->maximum() > 0);
    form.sheet()->edit("Edit17")->setFocus();
    const QString text = type->currentText();
    turnWheel(type);
    QCOMPARE(type->currentText(), text);
    QVERIFY(page->verticalScrollBar()->value() > 0);
    QVERIFY(!form.sheet()->model().programChanged);
}

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
