// "Vérifier": the findings of the sheet listed at the bottom of the main
// window, and the way from a finding to its field.
#include "gui/sheet/CheckPanel.h"
#include "MainFormFixture.h"
#include "gui/sheet/TZuzuva.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

class CheckPanelTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void f7ListsTheSheetsFindings();
    void checkingAgainRefreshes();
    void enterShowsTheField_data();
    void enterShowsTheField();
    void f1OpensTheRulesPage();
    void panelCloses();
    void panelTakesAThirdOfTheWindow();
    void exportAsksOnErrors_data();
    void exportAsksOnErrors();
    void warningsNeverHoldExportBack();
    void exportChecksTheChosenVersion();
    void errorsComeFirst();
    void openingNeverWidensTheWindow();
    void fileTextShowsAsText_data();
    void fileTextShowsAsText();

private:
    TMainForm &form() { return *m_fixture->form; }
    QTreeWidget &list() { return *form().checkPanel()->list(); }
    QStringList rows();
    QTreeWidgetItem *rowOf(const QString &field);
    std::unique_ptr<MainFormFixture> m_fixture;
};

namespace {

/// The text a tooltip shows: Qt takes one that looks like HTML as rich text.
QString shownText(const QString &toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

} // namespace

void CheckPanelTest::init()
{
    m_fixture = std::make_unique<MainFormFixture>();
    form().show();
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

void CheckPanelTest::cleanup()
{
    const QStringList problems = m_fixture->finish();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QStringList CheckPanelTest::rows()
{
    QStringList texts;
    for (int i = 0; i < list().topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list().topLevelItem(i);
        texts << row->text(0) + u'|' + row->text(1) + u'|' + row->text(2);
    }
    return texts;
}

QTreeWidgetItem *CheckPanelTest::rowOf(const QString &field)
{
    for (int i = 0; i < list().topLevelItemCount(); ++i) {
        if (list().topLevelItem(i)->data(0, Qt::UserRole).toString() == field)
            return list().topLevelItem(i);
    }
    return nullptr;
}

// The shortcut and the toolbar button run the same check on the sheet as it stands.
void CheckPanelTest::f7ListsTheSheetsFindings()
{
    QVERIFY(!form().checkPanel()->isVisible());
    QTest::keyClick(&form(), Qt::Key_F7);
    QVERIFY(form().checkPanel()->isVisible());
    const QStringList shown = rows();
    QVERIFY(shown.size() > 10);
    QVERIFY2(shown.contains(QStringLiteral("Infos Logiciel|Langue|vide ; cocher au moins une langue")),
             qPrintable(shown.join(u'\n')));
    const QString count = form().findChild<QLabel *>(QStringLiteral("CheckCount"))->text();
    QVERIFY2(count.contains(QStringLiteral(" erreurs")) && count.contains(QStringLiteral(" avertissements")),
             qPrintable(count));
    QCOMPARE(list().currentItem(), list().topLevelItem(0));
    QVERIFY(list().hasFocus());

    // The toolbar button is the same command.
    form().checkPanel()->hide();
    form().toolButton("VerifierBtn")->click();
    QVERIFY(form().checkPanel()->isVisible());
    QCOMPARE(rows(), shown);
}

void CheckPanelTest::checkingAgainRefreshes()
{
    form().action("Verifier1")->trigger();
    QVERIFY(rowOf(QStringLiteral("Edit17")));
    form().sheet()->edit("Edit17")->setText(QStringLiteral("Kivro"));
    form().action("Verifier1")->trigger();
    QVERIFY(!rowOf(QStringLiteral("Edit17")));
}

void CheckPanelTest::enterShowsTheField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("languagePage");
    QTest::newRow("publisher") << "Edit1"
                               << "TabSheet1"
                               << "TabSheet7";
    QTest::newRow("program") << "Edit19"
                             << "TabSheet2"
                             << "TabSheet7";
    QTest::newRow("english description") << "Memo5"
                                         << "TabSheet3"
                                         << "TabSheet8";
    QTest::newRow("web address") << "Edit49"
                                 << "TabSheet4"
                                 << "TabSheet7";
}

// Enter on a finding (as a double-click) shows its page, its language page
// for a description, and puts the focus in its field.
void CheckPanelTest::enterShowsTheField()
{
    QFETCH(QString, field);
    QFETCH(QString, page);
    QFETCH(QString, languagePage);
    TZuzuva &sheet = *form().sheet();
    sheet.pages()->setCurrentIndex(5);
    form().action("Verifier1")->trigger();
    QTreeWidgetItem *row = rowOf(field);
    QVERIFY2(row, qPrintable(field));
    list().setCurrentItem(row);
    QTest::keyClick(&list(), Qt::Key_Return);
    QCOMPARE(sheet.pages()->currentWidget()->objectName(), page);
    QCOMPARE(sheet.tabs("PageControl2")->currentWidget()->objectName(), languagePage);
    QWidget *control = sheet.control(qPrintable(field));
    QVERIFY(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
}

void CheckPanelTest::f1OpensTheRulesPage()
{
    form().action("Verifier1")->trigger();
    QTest::keyClick(&list(), Qt::Key_F1);
    const auto &calls = m_fixture->platform->calls;
    QVERIFY(!calls.isEmpty());
    QCOMPARE(calls.constLast().kind, QStringLiteral("help-context"));
    QCOMPARE(calls.constLast().args.value(0), QStringLiteral("8"));
}

void CheckPanelTest::panelCloses()
{
    form().action("Verifier1")->trigger();
    QVERIFY(form().checkPanel()->isVisible());
    QVERIFY(form().checkPanel()->features().testFlag(QDockWidget::DockWidgetClosable));
    form().checkPanel()->close();
    QVERIFY(!form().checkPanel()->isVisible());
}

// Opened on a window of its start size, the panel shows several findings at once.
void CheckPanelTest::panelTakesAThirdOfTheWindow()
{
    form().action("Verifier1")->trigger();
    QTRY_VERIFY2(form().checkPanel()->height() >= form().height() / 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(form().checkPanel()->height()).arg(form().height())));
}

void CheckPanelTest::exportAsksOnErrors_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Oui exports") << QMessageBox::Yes;
    QTest::newRow("Non shows the findings") << QMessageBox::No;
}

// The new sheet has errors (its empty required fields): the
// export says how many, defaults to Non, and on Non lists them instead.
void CheckPanelTest::exportAsksOnErrors()
{
    QFETCH(QMessageBox::StandardButton, answer);
    FakePlatform &platform = *m_fixture->platform;
    const QString target = m_fixture->dir->file(QStringLiteral("export.xml"));
    platform.answerQuestion(answer);
    if (answer == QMessageBox::Yes)
        platform.answerSaveDialog(FileDialogResult{true, target, 1});
    form().Valide();
    form().action("Exporter1")->trigger();

    const QList<FakePlatform::Call> questions = platform.callsOf(QStringLiteral("question"));
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(questions[0].defaultButton, QMessageBox::No);
    QCOMPARE(QFile::exists(target), answer == QMessageBox::Yes);
    QCOMPARE(form().checkPanel()->isVisible(), answer == QMessageBox::No);

    form().action("Verifier1")->trigger();
    int errors = 0;
    for (int i = 0; i < list().topLevelItemCount(); ++i)
        errors += list().topLevelItem(i)->toolTip(0) == QStringLiteral("erreur");
    QVERIFY(errors > 1);
    QCOMPARE(questions[0].text,
             QStringLiteral("Le fichier PAD contient %1 erreurs. Exporter quand même ?").arg(errors));
}

// A file whose findings are all warnings exports without a question: the format's sample file,
// whose release date is still to come on the fake clock's day.
void CheckPanelTest::warningsNeverHoldExportBack()
{
    FakePlatform &platform = *m_fixture->platform;
    platform.answerOpenDialog(
        FileDialogResult{true, testData(QStringLiteral("corpus/12-pad-article-sample-pad202.xml")), 1});
    form().action("Importer1")->trigger();
    form().action("Verifier1")->trigger();
    QVERIFY(list().topLevelItemCount() > 0);
    QVERIFY2(!form().findChild<QLabel *>(QStringLiteral("CheckCount"))->text().contains(QStringLiteral("erreur")),
             qPrintable(rows().join(u'\n')));

    const QString target = m_fixture->dir->file(QStringLiteral("export.xml"));
    platform.answerSaveDialog(FileDialogResult{true, target, 1});
    form().action("Exporter1")->trigger();
    QVERIFY(platform.callsOf(QStringLiteral("question")).isEmpty());
    QVERIFY(QFile::exists(target));
}

// The check before an export is that of the version chosen in the dialog:
// the sample file, clean as PAD 1.15, given a publisher id that PAD 4.0 reads
// and refuses.
void CheckPanelTest::exportChecksTheChosenVersion()
{
    FakePlatform &platform = *m_fixture->platform;
    platform.answerOpenDialog(
        FileDialogResult{true, testData(QStringLiteral("corpus/12-pad-article-sample-pad202.xml")), 1});
    form().action("Importer1")->trigger();
    form().sheet()->edit("Edit69")->setText(QStringLiteral("pub-1"));
    const QString target = m_fixture->dir->file(QStringLiteral("export.xml"));
    platform.answerSaveDialog(FileDialogResult{true, target, 5});
    platform.answerQuestion(QMessageBox::No);
    form().action("Exporter1")->trigger();

    const QList<FakePlatform::Call> questions = platform.callsOf(QStringLiteral("question"));
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions[0].text.startsWith(QStringLiteral("Le fichier PAD contient")), qPrintable(questions[0].text));
    QVERIFY(!QFile::exists(target));
    QVERIFY(form().checkPanel()->isVisible());
    QVERIFY2(rows().join(u'\n').contains(QStringLiteral("ID éditeur")), qPrintable(rows().join(u'\n')));
    QCOMPARE(form().sheet()->exportTarget(), PadVersionTable::Target::V115);
}

// What a download site rejects is read first.
void CheckPanelTest::errorsComeFirst()
{
    form().action("Verifier1")->trigger();
    QStringList severities;
    for (int i = 0; i < list().topLevelItemCount(); ++i)
        severities << list().topLevelItem(i)->toolTip(0);
    QVERIFY(severities.contains(QStringLiteral("erreur")));
    QVERIFY(severities.contains(QStringLiteral("avertissement")));
    const qsizetype firstWarning = severities.indexOf(QStringLiteral("avertissement"));
    QCOMPARE(severities.lastIndexOf(QStringLiteral("erreur")), firstWarning - 1);
}

// The panel opens inside the window as it is, however long its messages.
void CheckPanelTest::openingNeverWidensTheWindow()
{
    form().sheet()->edit("Edit18")->setText(QString(400, u'v'));
    const QSize before = form().size();
    form().action("Verifier1")->trigger();
    QTest::qWait(50);
    QCOMPARE(form().size(), before);
}

void CheckPanelTest::fileTextShowsAsText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("heading") << "ComboBox1"
                             << "<h1>Titre</h1>";
    QTest::newRow("local picture") << "Edit48"
                                   << "<img src=\"/any/path\">";
    QTest::newRow("entities") << "ComboBox4"
                              << "Install &amp; &lt;b&gt;";
}

// A value that looks like HTML shows in a finding's tooltip as the
// characters it holds: no heading, no picture loaded, no entity decoded.
void CheckPanelTest::fileTextShowsAsText()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    TZuzuva &sheet = *form().sheet();
    if (QComboBox *combo = sheet.combo(qPrintable(field)))
        combo->setEditText(value);
    else
        sheet.edit(qPrintable(field))->setText(value);
    form().action("Verifier1")->trigger();
    QTreeWidgetItem *row = rowOf(field);
    QVERIFY2(row, qPrintable(rows().join(u'\n')));
    QVERIFY2(row->text(2).contains(value), qPrintable(row->text(2)));
    QCOMPARE(shownText(row->toolTip(2)), row->text(2));
}

QTEST_MAIN(CheckPanelTest)
#include "CheckPanelTest.moc"
