/*
 * Checks how web addresses are accepted, how the sheet's link buttons open or refuse them, how the
 * preview page is written and launched, and how the browser path is chosen. Every test works on a
 * sheet that the fixture sets up anew, with a fake platform that records each request and gives
 * the answers prepared beforehand. An answer therefore has to be queued before the click or
 * command that asks for it. Most checks count the recorded calls as well as reading them, so an
 * extra launch or message fails too.
 */
#include "SheetFixture.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/check/WebAddress.h"
#include "core/files/PreviewPage.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "gui/dialogs/TFixerNav.h"
#include "gui/platform/QtPlatform.h"
#include "gui/sheet/TZuzuva.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

// QObject has to stay the first base, as Qt's meta-object compiler requires. The fixture is the
// second and supplies the sheet, the fake platform and the test folder that the tests use as
// members.
class BrowserTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void webAddress_data();
    void webAddress();
    void linkChecks_data();
    void linkChecks();
    void linkCheckShowsMarkupAsText_data();
    void linkCheckShowsMarkupAsText();
    void preview_data();
    void preview();
    void previewShowsTheDocumentAsText();
    void previewWriteFailureStartsNothing();
    void pathDialog();
    void navigateur_data();
    void navigateur();
    void chooseProgram_data();
    void chooseProgram();
};

// Runs before every row, as cleanup() runs after it, so no recorded call or field text carries
// over from one row to the next.
void BrowserTest::init() { setUpSheet(); }

void BrowserTest::cleanup() { tearDownSheet(); }

void BrowserTest::webAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened"); // empty: refused
    QTest::newRow("http") << "http://www.kivro.fr/pad.xml"
                          << "http://www.kivro.fr/pad.xml";
    QTest::newRow("https with query") << "https://kivro.fr/a?b=c#d"
                                      << "https://kivro.fr/a?b=c#d";
    QTest::newRow("ftp") << "ftp://ftp.kivro.fr/kivro.zip"
                         << "ftp://ftp.kivro.fr/kivro.zip";
    // The scheme is recognised in any case, but the address is passed on as typed.
    QTest::newRow("scheme in capitals") << "HTTP://WWW.KIVRO.FR"
                                        << "HTTP://WWW.KIVRO.FR";
    // Only the blanks around the address go.
    QTest::newRow("spaces around") << "  http://kivro.fr/ "
                                   << "http://kivro.fr/";
    QTest::newRow("host name") << "www.kivro.fr"
                               << "http://www.kivro.fr";
    QTest::newRow("host name with port and path") << "kivro.fr:8080/x/y.zip"
                                                  << "http://kivro.fr:8080/x/y.zip";
    // A "://" further on, in the query, does not make the address complete: the host at the start
    // still needs its scheme.
    QTest::newRow("host name with address in query") << "www.kivro.fr/go?to=http://a.fr"
                                                     << "http://www.kivro.fr/go?to=http://a.fr";
    // 16 characters of address and 3000 of path, 3016 in all, have to come back uncut.
    const QString longAddress = QStringLiteral("http://kivro.fr/") + QString(3000, u'a');
    QTest::newRow("no length limit") << longAddress << longAddress;
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blank") << "   "
                           << "";
    QTest::newRow("file address") << "file:///etc/passwd"
                                  << "";
    QTest::newRow("file without slashes") << "file:/bin/sh"
                                          << "";
    // The drive letter with its colon looks like a scheme of one letter and must not pass as one.
    QTest::newRow("Windows path") << "C:\\Windows\\System32\\calc.exe"
                                  << "";
    QTest::newRow("Unix path") << "/usr/bin/xterm"
                               << "";
    QTest::newRow("relative path") << "../bin/tool"
                                   << "";
    QTest::newRow("program name") << "calc"
                                  << "";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    QTest::newRow("mailto") << "mailto:auteur@kivro.fr"
                            << "";
    QTest::newRow("other scheme") << "smb://serveur/partage"
                                  << "";
    QTest::newRow("scheme without host") << "http://"
                                         << "";
}

void BrowserTest::webAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);
    // A refusal is an empty optional, turned into an empty string so that one column can hold both
    // outcomes.
    QCOMPARE(WebAddress::forLinkCheck(text).value_or(QString()), opened);
}

void BrowserTest::linkChecks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    // Each row pairs a button with the field whose address it has to open.
    QTest::newRow("Site Web") << "SpeedButton4"
                              << "Edit7";
    QTest::newRow("Infos Application") << "SpeedButton5"
                                       << "Edit47";
    QTest::newRow("Infos Commande") << "SpeedButton6"
                                    << "Edit48";
    QTest::newRow("Screenshot") << "SpeedButton7"
                                << "Edit49";
    QTest::newRow("Icône") << "SpeedButton8"
                           << "Edit50";
    QTest::newRow("Fichier PAD XML") << "SpeedButton9"
                                     << "Edit51";
    QTest::newRow("URL primaire") << "SpeedButton10"
                                  << "Edit52";
    QTest::newRow("URL Secondaitre") << "SpeedButton11"
                                     << "Edit53";
    QTest::newRow("URL Additionnel 1") << "SpeedButton12"
                                       << "Edit54";
    QTest::newRow("URL Additionnel 2") << "SpeedButton13"
                                       << "Edit55";
}

void BrowserTest::linkChecks()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    const char *links[] = {"Edit7",  "Edit47", "Edit48", "Edit49", "Edit50",
                           "Edit51", "Edit52", "Edit53", "Edit54", "Edit55"};
    // Every link field gets an address that ends in its own name. A button that read the wrong
    // field would be caught: SpeedButton4 has to open the address ending in "Edit7".
    for (const char *name : links)
        m_sheet->edit(name)->setText(QStringLiteral("https://kivro.fr/%1").arg(QLatin1String(name)));
    QToolButton *check = m_sheet->button(button.toLatin1().constData());
    QCOMPARE(check->toolTip(), QStringLiteral("Vérifier lien"));

    check->click();
    // One call and no more: a good address is opened without a question.
    QCOMPARE(m_fake->calls.size(), 1);
    QCOMPARE(m_fake->calls.constFirst().kind, QStringLiteral("url"));
    QCOMPARE(m_fake->calls.constFirst().text, QStringLiteral("https://kivro.fr/%1").arg(field));

    // A text that is no web address never reaches the desktop.
    const QString program = QStringLiteral("C:\\Windows\\notepad.exe");
    const QStringList refused{program, QStringLiteral(" ")};
    // Matched to the refused texts by position. The first warning quotes the text, while a blank
    // field has nothing to quote and gets a wording of its own.
    const QStringList warnings{QStringLiteral("« %1 » n'est pas une adresse web (http, https ou ftp) : "
                                              "le lien n'est pas ouvert.")
                                   .arg(program),
                               QStringLiteral("Ce champ ne contient pas d'adresse web : aucun lien à ouvrir.")};
    for (qsizetype i = 0; i < refused.size(); ++i) {
        // Clears the record of the previous click, so that the count below is again that of one
        // click. It comes before the new answer is prepared.
        m_fake->reset();
        m_sheet->edit(field.toLatin1().constData())->setText(refused.at(i));
        m_fake->answerQuestion(QMessageBox::Ok, warnings.at(i));
        check->click();
        // The single call is the warning, so there was no request to open the address alongside
        // it.
        QCOMPARE(m_fake->calls.size(), 1);
        QCOMPARE(m_fake->calls.constFirst().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

void BrowserTest::linkCheckShowsMarkupAsText_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("markup");
    // The markup has to be the same as in the imported file, in the fields of these two buttons:
    // Edit47 for SpeedButton5 and Edit48 for SpeedButton6.
    QTest::newRow("link to a program") << "SpeedButton5"
                                       << "<a href=\"file:///usr/bin/xterm\">Cliquez</a>";
    QTest::newRow("local picture") << "SpeedButton6"
                                   << "<img src=\"/any/path\">";
}

// A PAD file's web address is shown in the warning as the characters it holds.
void BrowserTest::linkCheckShowsMarkupAsText()
{
    QFETCH(QString, button);
    QFETCH(QString, markup);
    // The addresses come in by the import and not by setText(), so the test follows a foreign
    // file's text all the way to the warning.
    m_sheet->Importer(testData(QStringLiteral("pad/markup-in-links.xml")));
    const QString warning = QStringLiteral("« %1 » n'est pas une adresse web (http, https ou ftp) : "
                                           "le lien n'est pas ouvert.")
                                .arg(markup);
    m_fake->answerQuestion(QMessageBox::Ok, warning);
    m_sheet->button(button.toLatin1().constData())->click();
    QCOMPARE(m_fake->calls.size(), 1); // the warning, and nothing for the desktop

    // The fake platform only records the question. Its text and buttons are put into a real box
    // here, to see how they would be shown.
    QMessageBox box;
    QtPlatform::prepareQuestion(box, m_fake->calls.constFirst().text, m_fake->calls.constFirst().buttons);
    QCOMPARE(box.textFormat(), Qt::PlainText);
    // The name Qt itself gives to the text label of a message box. The check below fails the test
    // if no label bears it.
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), warning);
}

void BrowserTest::preview_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("warning");
    // The space in the path is deliberate: it has to reach the platform as one program name, not
    // as a program and an argument.
    QTest::newRow("browser set") << "/opt/navigateur web/firefox" << true << "";
    QTest::newRow("no browser: associated program") << "" << true << "";
    QTest::newRow("browser does not start")
        << "/nulle/part" << false << "Impossible de lancer le navigateur /nulle/part.";
    // The %1 stays open in the table because the path of the preview file is known only once the
    // test folder exists. The test fills it in.
    QTest::newRow("nothing associated") << "" << false
                                        << "Aucun programme ne peut ouvrir l'aperçu %1. "
                                           "Fixez un navigateur dans le menu Options.";
}

void BrowserTest::preview()
{
    QFETCH(QString, browser);
    QFETCH(bool, opens);
    QFETCH(QString, warning);
    // The path is relative while the lines below ask for the folder inside the test folder, so the
    // fixture's current folder has to be the test folder.
    QVERIFY(QDir().mkdir(QStringLiteral("Mes documents")));
    const QString folder = QDir::toNativeSeparators(m_dir->file(QStringLiteral("Mes documents")));
    const QString file = QDir::toNativeSeparators(m_dir->file(QStringLiteral("Mes documents/kivrotmp.htm")));
    m_sheet->setPreviewFile(file);
    m_sheet->setBrowser(browser);
    m_sheet->session().lines() = QStringList{QStringLiteral("ancien")};
    // The fake platform's answer to a launch, whether through a set browser or the associated
    // program.
    m_fake->shellResult = opens;

    // Two previews in a row: one file, rewritten, and two launches.
    for (int i = 0; i < 2; ++i) {
        // Each failed preview asks once, so an answer is queued on each turn of the loop and
        // before the preview that needs it.
        if (!opens)
            m_fake->answerQuestion(QMessageBox::Ok, warning.contains(u"%1") ? warning.arg(file) : warning);
        m_sheet->Apercu();
    }

    // Compared with the session's lines as they stand after the previews, so the file and the
    // session have to agree.
    QCOMPARE(fileBytes(file), previewPage(m_sheet->session().lines()));
    // The second preview has written over the first one, and no temporary or numbered copy is left
    // beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"kivrotmp.htm"});

    // Without a browser the file goes to the program associated with it, and with one the browser
    // itself is started. The two are recorded as different kinds of call.
    const QString kind = browser.isEmpty() ? QStringLiteral("associated") : QStringLiteral("start");
    const QList<FakePlatform::Call> launches = m_fake->callsOf(kind);
    QCOMPARE(launches.size(), 2);
    const FakePlatform::Call &launch = launches.constLast();
    if (browser.isEmpty()) {
        QCOMPARE(launch.text, file);
    } else {
        QCOMPARE(launch.text, browser);
        // The file is one single argument although its folder, "Mes documents", has a space in it.
        QCOMPARE(launch.args, QStringList{file});
        // For a started program the record keeps the working folder in the caption.
        QCOMPARE(launch.caption, folder);
    }
    // Two launches when they succeed. When they fail, each is followed by its warning, which makes
    // four calls.
    QCOMPARE(m_fake->calls.size(), opens ? 2 : 4);
}

// A PAD file's extension lines may hold XHTML: a script, a picture with an
// event handler. The browser gets the document as text in a page of
// Kivro's own, so none of it runs or loads.
void BrowserTest::previewShowsTheDocumentAsText()
{
    m_sheet->Importer(testData(QStringLiteral("pad/script-in-extensions.xml")));
    m_sheet->setPreviewFile(QDir::toNativeSeparators(m_dir->file(QStringLiteral("kivrotmp.htm"))));
    m_sheet->Apercu();
    const QList<FakePlatform::Call> launches = m_fake->callsOf(QStringLiteral("associated"));
    QCOMPARE(launches.size(), 1);
    // An HTML page: the browser reads no element of the document as XHTML.
    QVERIFY(launches.constFirst().text.endsWith(QLatin1String(".htm")));
    const QString document = TextFile::joinLines(m_sheet->session().lines());
    // Makes sure that the imported document does hold a script and an event handler. Without them
    // the checks below would prove nothing.
    QVERIFY(document.contains(QLatin1String("<h:script>")));
    QVERIFY(document.contains(QLatin1String("onerror=")));

    const QString page = QString::fromUtf8(fileBytes(launches.constFirst().text));
    // The 5 is the length of the opening tag. If the tag were not found, the result would be -1 +
    // 5 = 4, which the check on start below refuses.
    const qsizetype start = page.indexOf(QLatin1String("<pre>")) + 5;
    const qsizetype end = page.lastIndexOf(QLatin1String("</pre>"));
    QVERIFY(start > 5 && end > start);
    QString shown = page.mid(start, end - start);
    // Not one '<' of the document is left to start an element.
    QVERIFY(!shown.contains(u'<'));
    // The ampersand has to be put back last. A document that holds "&lt;" is written as
    // "&amp;lt;": undoing the ampersand first would give "&lt;" and then wrongly "<".
    shown.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    QCOMPARE(shown, document);
    // Around the document stands the page's own frame, which runs and loads nothing.
    const QString frame = page.left(start) + page.mid(end);
    // What is left once the document is cut out equals the page made from no lines at all, so the
    // document has changed nothing outside its own place.
    QCOMPARE(frame.toUtf8(), previewPage({}));
    // This policy forbids the page to load or run anything, with inline styles as the only
    // exception.
    QVERIFY(frame.contains(QLatin1String("content=\"default-src 'none'; style-src 'unsafe-inline'\"")));
    QVERIFY(!frame.contains(QLatin1String("<script"), Qt::CaseInsensitive));
}

void BrowserTest::previewWriteFailureStartsNothing()
{
    // The folder "absent" is not created, so the file cannot be written.
    m_sheet->setPreviewFile(m_dir->file(QStringLiteral("absent/kivrotmp.htm")));
    // The failure leaves Apercu() as an exception and not as a message of its own. Showing it is
    // left to the caller.
    QVERIFY_THROWS_EXCEPTION(KivroError, m_sheet->Apercu());
    // Nothing was launched, so the file has to be written before the browser is asked for. A
    // launch made first would be in the record.
    QVERIFY(m_fake->calls.isEmpty());
}

void BrowserTest::pathDialog()
{
    TFixerNav dialog(*m_fake);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Fixer le compilateur"));
    QCOMPARE(dialog.size(), QSize(440, 126));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("Chemin du navigateur"));
    // The buddy ties the label to the edit, which also gives the edit its name for a screen
    // reader.
    QCOMPARE(dialog.Label1->buddy(), dialog.Edit1);
    QCOMPARE(dialog.Edit1->width(), 360);
    QCOMPARE(dialog.Button1->text(), QStringLiteral("..."));
    QCOMPARE(dialog.Button3->text(), QStringLiteral("Annuler"));
    QCOMPARE(dialog.Button2->text(), QStringLiteral("OK"));
    // With no default button, Enter in the edit cannot press "..." or close the dialog.
    for (const QPushButton *button : {dialog.Button1, dialog.Button2, dialog.Button3})
        QVERIFY(!button->isDefault() && !button->autoDefault());

    // The path is not selected when the edit gets the focus by Tab.
    dialog.Init(QStringLiteral("/usr/bin/firefox"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Takes the focus away from the edit first, so that the next line is a real focus change. A
    // line edit normally selects its whole text when it is entered by Tab, and that is what must
    // not happen here.
    dialog.Button2->setFocus();
    dialog.Edit1->setFocus(Qt::TabFocusReason);
    QVERIFY(dialog.Edit1->hasFocus());
    QVERIFY(!dialog.Edit1->hasSelectedText());
}

void BrowserTest::navigateur_data()
{
    // Each showing: how it closes ("ok", "annuler", "escape", "closebox") and the text typed first.
    QTest::addColumn<QStringList>("showings");
    // The browser path after the last showing. Each row starts from /usr/bin/chromium, which is
    // therefore what every cancelled row expects.
    QTest::addColumn<QString>("path");
    QTest::newRow("OK takes the path") << QStringList{"ok /opt/firefox"} << "/opt/firefox";
    // The space after "ok" separates it from an empty text: OK takes the empty path and does not
    // keep the old one.
    QTest::newRow("OK with an empty path clears it") << QStringList{"ok "} << "";
    QTest::newRow("Annuler") << QStringList{"annuler /opt/firefox"} << "/usr/bin/chromium";
    QTest::newRow("Escape") << QStringList{"escape /opt/firefox"} << "/usr/bin/chromium";
    QTest::newRow("close box") << QStringList{"closebox /opt/firefox"} << "/usr/bin/chromium";
    // The second showing has to start from the path accepted by the first, and closing it must not
    // take that path back.
    QTest::newRow("OK, then the close box") << QStringList{"ok /opt/firefox", "closebox /opt/lynx"} << "/opt/firefox";
}

void BrowserTest::navigateur()
{
    QFETCH(QStringList, showings);
    QFETCH(QString, path);
    m_sheet->setBrowser(QStringLiteral("/usr/bin/chromium"));
    for (const QString &showing : showings) {
        const QString how = showing.section(u' ', 0, 0);
        // Everything after the first space, so a typed path may hold spaces itself.
        const QString typed = showing.section(u' ', 1);
        const QString before = m_sheet->browser();
        // The handler runs while Navigateur() is showing the dialog. It uses this turn's variables
        // by reference, which is sound because the call comes in the same turn.
        m_fake->answerModal([&](QDialog &dialog) {
            // The cast is not checked at run time. It relies on Navigateur() showing this dialog
            // and no other.
            auto &nav = static_cast<TFixerNav &>(dialog);
            // QCOMPARE leaves the function with a plain return when it fails, which a lambda that
            // returns a value cannot contain. The inner lambda returns nothing and so takes it.
            [&] { QCOMPARE(nav.Edit1->text(), before); }();
            nav.Edit1->setText(typed);
            // "closebox" matches none of these branches: the text is typed, but no button or key
            // follows, and the dialog's result is returned as it stands.
            if (how == u"ok")
                nav.Button2->click();
            else if (how == u"annuler")
                nav.Button3->click();
            else if (how == u"escape")
                QTest::keyClick(&nav, Qt::Key_Escape);
            return dialog.result();
        });
        m_sheet->Navigateur();
    }
    QCOMPARE(m_sheet->browser(), path);
}

void BrowserTest::chooseProgram_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("edit");
    QTest::newRow("chosen") << true << "/opt/navigateur/firefox";
    QTest::newRow("cancelled") << false << "/usr/bin/chromium";
}

void BrowserTest::chooseProgram()
{
    QFETCH(bool, chosen);
    QFETCH(QString, edit);
    TFixerNav dialog(*m_fake);
    dialog.Init(QStringLiteral("/usr/bin/chromium"));
    FileDialogResult answer;
    answer.accepted = chosen;
    // A cancelled dialog hands back an empty path, which must not end up in the edit.
    answer.path = chosen ? QStringLiteral("/opt/navigateur/firefox") : QString();
    // Has to be queued before the click, which asks for the answer at once.
    m_fake->answerOpenDialog(answer);

    dialog.Button1->click();

    QCOMPARE(dialog.Edit1->text(), edit);
    const FakePlatform::Call &open = m_fake->calls.constFirst();
    // The file dialog opens on the path the edit already holds, whether or not a program is then
    // chosen.
    QCOMPARE(open.request.fileName, QStringLiteral("/usr/bin/chromium"));
#if defined(Q_OS_WIN)
    QCOMPARE(open.request.filter, QStringLiteral("Fichiers exe (*.exe)|*.exe|Tous les fichiers (*.*)|*.*"));
#else
    // Programs here rarely have a dot in their name: the filter the dialog
    // opens on must list them.
    QCOMPARE(open.request.filter, QStringLiteral("Fichiers exe (*.exe)|*.exe|Tous les fichiers (*)|*"));
    const QStringList parts = open.request.filter.split(u'|');
    // Filters count from 1 and each takes two parts, caption and patterns, so the patterns of
    // filter n are at 2n - 1: part 1, "*.exe", for the first and part 3, "*", for the second. An
    // index out of range gives an empty text, which matches no program.
    const QString selected = parts.value(2 * open.request.filterIndex - 1);
    // Two names without a dot and one with. "*.*" would miss the first two, and "*.exe" would miss
    // all three.
    for (const QString &program :
         {QStringLiteral("firefox"), QStringLiteral("x-www-browser"), QStringLiteral("chromium.sh")})
        QVERIFY2(QDir::match(selected.split(u';'), program), qPrintable(program));
#endif
}

QTEST_MAIN(BrowserTest)
#include "BrowserTest.moc"
