// "Vérifier les liens" in the window: in the background against a server the
// test starts on 127.0.0.1, stopped by "Arrêter", its findings on their
// fields; no connection at all without it.
#include "LocalHttpServer.h"
#include "MainFormFixture.h"
#include "ServedPads.h"
#include "TestFiles.h"
#include "gui/sheet/CheckPanel.h"
#include "gui/sheet/LinkCheckRunner.h"
#include "gui/sheet/TZuzuva.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

class LinkCheckWindowTest : public QObject, private MainFormCommands {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { tearDownForm(); }
    void checkRunsInTheBackground_data();
    void checkRunsInTheBackground();
    void stopEndsTheCheck();
    void nothingConnectsWithoutTheLinkCheck();

private:
    /// Opens a PAD XML file whose addresses are these.
    void openPad(const QHash<QString, QString> &addresses);
    LinkCheckRunner *runner() { return form()->checkPanel()->linkCheck(); }
    QPushButton *button(const char *name) { return runner()->findChild<QPushButton *>(QLatin1StringView(name)); }

    std::unique_ptr<LocalHttpServer> m_server;
};

void LinkCheckWindowTest::init()
{
    setUpForm();
    m_server = std::make_unique<LocalHttpServer>();
    m_server->answer("/app.zip", {200, QByteArray(2048, 'z'), {}, 600, false, {}, false});
    m_server->answer("/icon.png", {200, png(48, 48), {}, 0, false, {}, false});
    m_server->answer("/slow", {200, "late", {}, 20000, false, {}, false});
}

void LinkCheckWindowTest::openPad(const QHash<QString, QString> &addresses)
{
    const QString padFile = path(QStringLiteral("pad.xml"));
    putFile(padFile, servedPad(addresses));
    m_platform->answerOpenDialog(FileDialogResult{true, padFile, 4});
    trigger("OpenItem");
}

void LinkCheckWindowTest::checkRunsInTheBackground_data()
{
    QTest::addColumn<bool>("fromPanel");
    QTest::newRow("Fichier menu") << false;
    QTest::newRow("panel button") << true;
}

void LinkCheckWindowTest::checkRunsInTheBackground()
{
    QFETCH(bool, fromPanel);
    openPad({{"Primary_Download_URL", m_server->url("/app.zip")},
             {"Application_Icon_URL", m_server->url("/icon.png")},
             {"Application_Info_URL", m_server->url("/gone")}});
    QSignalSpy finished(runner(), &LinkCheckRunner::finished);
    if (fromPanel) {
        form()->checkPanel()->show();
        button("LinkCheckButton")->click();
    } else {
        trigger("Verifierliens1");
    }
    // Running: the panel shows the bar and "Arrêter", and the sheet takes typing.
    QVERIFY(runner()->running());
    QVERIFY(form()->checkPanel()->isVisible());
    QVERIFY(runner()->findChild<QProgressBar *>("LinkCheckProgress")->isVisible());
    QVERIFY(button("LinkCheckStop")->isEnabled());
    QVERIFY(!button("LinkCheckButton")->isEnabled());
    QLineEdit *name = form()->sheet()->edit("Edit7");
    name->setFocus();
    QTest::keyClicks(name, "abc");
    QVERIFY(name->text().endsWith(u"abc"));
    QVERIFY(runner()->running());

    QVERIFY(finished.wait(20000));
    QVERIFY(!button("LinkCheckStop")->isEnabled());
    const QTreeWidget *list = form()->checkPanel()->list();
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->data(0, Qt::UserRole).toString() + u'|' + list->topLevelItem(i)->text(2);
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows[0].startsWith(u"Edit47|") && rows[0].contains(u"répond 404"), qPrintable(rows.join(u'\n')));
    QVERIFY2(rows[1].startsWith(u"Edit50|") && rows[1].contains(u"48×48"), qPrintable(rows.join(u'\n')));
    // The typing went on where it was.
    QCOMPARE(QApplication::focusWidget(), name);
}

void LinkCheckWindowTest::stopEndsTheCheck()
{
    openPad({{"Primary_Download_URL", m_server->url("/slow")}});
    QSignalSpy finished(runner(), &LinkCheckRunner::finished);
    trigger("Verifierliens1");
    QTRY_COMPARE(m_server->requests().size(), 1);
    button("LinkCheckStop")->click();
    QVERIFY(finished.wait(2000));
    QVERIFY(!runner()->running());
    QCOMPARE(finished.first().first().value<QList<Finding>>(), QList<Finding>());
    QCOMPARE(runner()->findChild<QLabel *>("LinkCheckStatus")->text(),
             QStringLiteral("Arrêtée : 0 adresses sur 1 vérifiées"));
}

void LinkCheckWindowTest::nothingConnectsWithoutTheLinkCheck()
{
    openPad(
        {{"Primary_Download_URL", m_server->url("/app.zip")}, {"Application_XML_File_URL", m_server->url("/pad.xml")}});
    trigger("Verifier1");
    form()->sheet()->edit("Edit52")->setText(m_server->url("/other.zip"));
    trigger("Verifier1");
    QTest::qWait(200);
    QCOMPARE(m_server->connections(), 0);
    QVERIFY(form()->findChildren<QNetworkAccessManager *>().isEmpty());
}

QTEST_MAIN(LinkCheckWindowTest)
#include "LinkCheckWindowTest.moc"
