/*
 * Checks the real platform's message, error and input boxes, the help window's keyboard and link
 * handling, the command guard and the filter conversion. Boxes are filled by the static prepare
 * methods and inspected directly, and only the Enter test shows one. The help tests run a real
 * window against FakePlatform, which records what the window asks of the desktop, while
 * DesktopCatcher records what reaches the desktop by another way. Each data table feeds the test
 * of the same name, one run per row. A link test therefore passes only when both records agree
 * with the row.
 */
#include "gui/platform/QtPlatform.h"
#include "FakePlatform.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/text/KivroError.h"
#include "gui/platform/CommandGuard.h"
#include "gui/platform/HelpWindow.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

/// Stands in for the desktop for one scheme, so that a link that went
/// around the platform would be seen (and never reach a real program).
class DesktopCatcher : public QObject {
    Q_OBJECT
public:
    explicit DesktopCatcher(const QString &scheme) : m_scheme(scheme)
    {
        // Qt calls the handler by name through the meta-object, so "open" has to stay a slot with
        // this exact spelling. The registration is global to the process, which is why the
        // destructor takes it back before the next row registers its own scheme.
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    QStringList opened;

public slots:
    void open(const QUrl &url) { opened.append(url.toString()); }

private:
    QString m_scheme;
};

// The real platform's boxes, built as they are shown but never shown.
class QtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void boxesShowText_data();
    void boxesShowText();
    void enterTakesTheDefaultAnswer_data();
    void enterTakesTheDefaultAnswer();
    void helpEnterOpensTopicAndStays_data();
    void helpEnterOpensTopicAndStays();
    void helpLinks_data();
    void helpLinks();
    void guardShowsErrorAndStopsCommand();
    void classicFilters();
};

void QtPlatformTest::boxesShowText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // What a field or a file name may hold: none of it may become a link,
    // a picture or formatting.
    const QList<std::pair<const char *, QString>> texts{
        {"link to a program", QStringLiteral("<a href=\"file:///usr/bin/xterm\">Cliquez</a>")},
        {"local picture", QStringLiteral("<img src=\"/any/path\">")},
        {"formatting", QStringLiteral("<b>Kivro</b> &amp; <i>fils</i><br>fin")},
        {"file name", QStringLiteral("Impossible de créer le fichier /tmp/<h1>titre</h1>.pml")},
    };
    // Every box meets every text: four boxes times four texts make sixteen rows, named like
    // "error, local picture".
    for (const char *box : {"question", "warning", "error", "input"}) {
        for (const auto &[name, text] : texts)
            QTest::addRow("%s, %s", box, name) << QString::fromLatin1(box) << text;
    }
}

void QtPlatformTest::boxesShowText()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QMessageBox message;
    QInputDialog input;
    // Both dialogs exist in each row, and this points to the one being filled. Only the input
    // branch moves it, so the label search below looks at the right one.
    QDialog *dialog = &message;
    if (box == u"question") {
        QtPlatform::prepareQuestion(message, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    } else if (box == u"warning") {
        QtPlatform::prepareQuestion(message, text, QMessageBox::Ok);
    } else if (box == u"error") {
        QtPlatform::prepareError(message, text);
    } else {
        // The text goes in twice, as prompt and as initial value, because both may come from a
        // field. The edit is checked here and the prompt by the label loop.
        QtPlatform::prepareInput(input, QStringLiteral("Chemin cml par défaut"), text, text);
        QCOMPARE(input.textValue(), text);
        dialog = &input;
    }
    // Only a message box has a text format of its own. The input dialog's prompt is covered by the
    // label's format below.
    if (dialog == &message)
        QCOMPARE(message.textFormat(), Qt::PlainText);

    // The label that carries the text shows it character for character.
    int shown = 0;
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue; // the icon
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), text);
        ++shown;
    }
    // Without this count a box with no text label would pass, since the loop would compare
    // nothing. It also refuses a second label that repeats the text.
    QCOMPARE(shown, 1);
    QVERIFY(!dialog->isVisible());
}

void QtPlatformTest::enterTakesTheDefaultAnswer_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QString>("pressed");
    // The expected text keeps the mnemonic's ampersand, because button text is compared as it was
    // set and not as it is drawn.
    QTest::newRow("Non by default") << QMessageBox::No << "&Non";
    QTest::newRow("Oui by default") << QMessageBox::Yes << "&Oui";
}

// A question that names a default answer gives it to Enter on the real box.
void QtPlatformTest::enterTakesTheDefaultAnswer()
{
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(QString, pressed);
    QMessageBox box;
    QtPlatform::prepareQuestion(box, QStringLiteral("Exporter quand même ?"), QMessageBox::Yes | QMessageBox::No,
                                defaultButton);
    // Shown with show() and not exec(), which would block here before the key could be sent.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key_Return);
    // Stays null until a button has been pressed, so this both proves that Enter was taken and
    // protects the dereference below.
    QVERIFY(box.clickedButton());
    QCOMPARE(box.clickedButton()->text(), pressed);
}

void QtPlatformTest::helpEnterOpensTopicAndStays_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opensTopic");
    for (const char *control : {"keyword", "index", "document"}) {
        // Enter in the document itself is the counter-case: it opens no topic, so the text must
        // stay where it is.
        const bool opens = qstrcmp(control, "document") != 0;
        QTest::addRow("%s, Return", control)
            << QString::fromLatin1(control) << int(Qt::Key_Return) << int(Qt::NoModifier) << opens;
        // The Enter key of the number pad is a key code of its own and arrives with the keypad
        // modifier, so code that looks for Key_Return alone would miss it.
        QTest::addRow("%s, Enter", control)
            << QString::fromLatin1(control) << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << opens;
    }
}

// Enter in the keyword box or the index opens the topic; it must not also
// press "Fermer" and take the topic away.
void QtPlatformTest::helpEnterOpensTopicAndStays()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opensTopic);
    FakePlatform platform;
    const TestDir dir;
    // The test creates no file of this name, so the window has to work without one.
    HelpWindow window(platform, dir.file(QStringLiteral("absent.hlp")));
    window.showSearch(QStringLiteral("Source"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The casts give the three branches one common pointer type, which the conditional operator
    // needs.
    QWidget *target = control == u"keyword" ? static_cast<QWidget *>(window.findChild<QLineEdit *>())
                      : control == u"index" ? static_cast<QWidget *>(window.findChild<QListWidget *>())
                                            : static_cast<QWidget *>(window.findChild<QTextBrowser *>());
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    const QScrollBar *scroll = window.findChild<QTextBrowser *>()->verticalScrollBar();
    // The starting point has to be the top: otherwise a position above zero after the key would
    // not prove that the key opened the topic.
    QCOMPARE(scroll->value(), 0);

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QVERIFY(window.isVisible());
    // An opened topic is recognised by the document having scrolled. For the "document" rows the
    // same line demands that it has not moved.
    QCOMPARE(scroll->value() > 0, opensTopic);
    // In a dialog, Enter presses the default button, and an autoDefault button can become the
    // default by taking the focus. No button of the window may be either.
    for (const QPushButton *button : window.findChildren<QPushButton *>())
        QVERIFY(!button->isDefault() && !button->autoDefault());
}

void QtPlatformTest::helpLinks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("opened"); // empty: nothing reaches the desktop
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("https") << "https://kivro.fr/aide"
                           << "https://kivro.fr/aide" << false;
    QTest::newRow("http") << "http://www.kivro.fr/"
                          << "http://www.kivro.fr/" << false;
    QTest::newRow("ftp") << "ftp://ftp.kivro.fr/kivro.zip"
                         << "ftp://ftp.kivro.fr/kivro.zip" << false;
    // The only row that scrolls: the anchor lies below a 3000 pixel margin, so going to it must
    // move the scroll bar.
    QTest::newRow("anchor in the document") << "#bas"
                                            << "" << true;
    QTest::newRow("local program") << "file:///usr/bin/xterm"
                                   << "" << false;
    QTest::newRow("other scheme") << "smb://serveur/partage/outil"
                                  << "" << false;
    QTest::newRow("mail") << "mailto:auteur@kivro.fr"
                          << "" << false;
    QTest::newRow("file beside the help") << "autre.html"
                                          << "" << false;
}

// A help file of the user's own is shown as HTML, but its links obey the
// rule of every link: only web addresses go to the desktop.
void QtPlatformTest::helpLinks()
{
    QFETCH(QString, href);
    QFETCH(QString, opened);
    QFETCH(bool, scrolls);
    const TestDir dir;
    putFile(dir.file(QStringLiteral("Kivro.hlp")),
            QStringLiteral("<html><body><p>Aide maison</p><p><a href=\"%1\">Cliquez ici</a></p>"
                           "<p style=\"margin-top: 3000px\"><a name=\"bas\"></a>Fin</p></body></html>")
                .arg(href)
                .toUtf8());
    FakePlatform platform;
    // Registered for the row's own scheme, for example "smb". For "#bas" and "autre.html" the
    // scheme is empty.
    const DesktopCatcher desktop(QUrl(href).scheme());
    HelpWindow window(platform, dir.file(QStringLiteral("Kivro.hlp")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *browser = window.findChild<QTextBrowser *>();
    QTextCursor link = browser->document()->find(QStringLiteral("Cliquez ici"));
    QVERIFY(!link.isNull());
    // Drops the selection and places the cursor after "Cli", so the click lands well inside the
    // link and not on its edge.
    link.setPosition(link.selectionStart() + 3);
    const QPoint onLink = browser->cursorRect(link).center();
    // Proves that the point is on the link before clicking. A click beside it would open nothing,
    // and the rows that expect nothing would pass for the wrong reason.
    QCOMPARE(browser->anchorAt(onLink), href);

    // Sent to the viewport, which receives the mouse in a scroll area and whose coordinates
    // cursorRect() and anchorAt() use.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, onLink);

    const QList<FakePlatform::Call> urls = platform.callsOf(QStringLiteral("url"));
    QCOMPARE(urls.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(urls.constFirst().text, opened);
    // The platform was asked for nothing else: a refused link brings up no message either.
    QCOMPARE(platform.calls.size(), urls.size());
    QCOMPARE(desktop.opened, QStringList());
    // The help text is still there, so a link such as "autre.html" has not replaced the document.
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("Aide maison")));
    QCOMPARE(browser->verticalScrollBar()->value() > 0, scrolls);
    QVERIFY(window.isVisible());
}

void QtPlatformTest::guardShowsErrorAndStopsCommand()
{
    FakePlatform platform;
    platform.expectError(QStringLiteral("Impossible d'ouvrir le fichier x"));
    bool after = false;
    // The error has to end inside runGuarded. If it came out, the checks below would not be
    // reached.
    runGuarded(platform, nullptr, [&] {
        throw KivroError::cannotOpen(QStringLiteral("x"));
        after = true;
    });
    QVERIFY(!after);
    QVERIFY2(platform.problems().isEmpty(), qPrintable(platform.problems().join('\n')));
}

void QtPlatformTest::classicFilters()
{
    // The four parts between bars are two pairs of caption and patterns and give two filters. Qt
    // separates the patterns in the parentheses by spaces, so "*.pml;*.cml" becomes "*.pml *.cml".
    QCOMPARE(
        qtNameFilters(QStringLiteral("Tous les fichiers (*.pml;*.cml)|*.pml;*.cml|Programs infos (*.pml)|*.pml")),
        (QStringList{QStringLiteral("Tous les fichiers (*.pml *.cml)"), QStringLiteral("Programs infos (*.pml)")}));
}

QTEST_MAIN(QtPlatformTest)
#include "QtPlatformTest.moc"
