// kivro-pad check --online against a server the test starts on 127.0.0.1,
// and no connection at all without --online.
#include "KivroPad.h"
#include "LocalHttpServer.h"
#include "TestDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

class OnlineCheckTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlineFindingsAreListed_data();
    void onlineFindingsAreListed();
    void withoutOnlineNothingConnects();
    void timeoutNeedsOnlineAndSeconds_data();
    void timeoutNeedsOnlineAndSeconds();

private:
    std::unique_ptr<TestDir> m_dir;
    std::unique_ptr<LocalHttpServer> m_server;
};

void OnlineCheckTest::init()
{
    m_dir = std::make_unique<TestDir>();
    m_server = std::make_unique<LocalHttpServer>();
    m_server->answer("/app.zip", {200, QByteArray(4096, 'z'), {}, 0, false, {}, false});
    m_server->answer("/slow", {200, "late", {}, 5000, false, {}, false});
    writeProgramFile(m_dir->file("app.pml"), {{"Program_Name", "App"},
                                              {"Program_Version", "1.0"},
                                              {"File_Size_Bytes", "2048"},
                                              {"Primary_Download_URL", m_server->url("/app.zip")},
                                              {"Application_Info_URL", m_server->url("/gone")},
                                              {"Application_Order_URL", m_server->url("/slow")}});
    QCOMPARE(runKivroPad({"export", "app.pml", "-o", "app.xml"}).status, 0);
}

void OnlineCheckTest::cleanup()
{
    m_server.reset();
    m_dir.reset();
}

void OnlineCheckTest::onlineFindingsAreListed_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("PAD XML file") << "app.xml";
    QTest::newRow("program file") << "app.pml";
}

void OnlineCheckTest::onlineFindingsAreListed()
{
    QFETCH(QString, file);
    const PadRun run = runKivroPadServed({"check", file, "--online", "--timeout", "1"});
    QCOMPARE(run.status, 1);
    const QString out = QString::fromUtf8(run.out);
    const QString zip = m_server->url("/app.zip");
    const QStringList expected{": erreur: Primary_Download_URL: « " + zip +
                                   " » : le serveur annonce 4096 octets, File_Size_Bytes en dit 2048 [link.size]\n",
                               ": avertissement: Application_Info_URL: « " + m_server->url("/gone") +
                                   " » : le serveur répond 404 (Not Found) [link.unreachable]\n",
                               ": avertissement: Application_Order_URL: « " + m_server->url("/slow") +
                                   " » ne répond pas : pas de réponse en 1 s [link.unreachable]\n"};
    for (const QString &line : expected)
        QVERIFY2(out.contains(line), qPrintable(out));
    // Each line stands where the file has the element.
    QVERIFY(QRegularExpression(u'^' + QRegularExpression::escape(file) +
                                   QStringLiteral(":[0-9]+:[0-9]+: erreur: Primary_Download_URL"),
                               QRegularExpression::MultilineOption)
                .match(out)
                .hasMatch());

    const PadRun json = runKivroPadServed({"check", file, "--online", "--timeout", "1", "--json"});
    QCOMPARE(json.status, 1);
    QStringList messages;
    for (const QJsonValue &each : QJsonDocument::fromJson(json.out).array()) {
        const QJsonObject finding = each.toObject();
        if (finding.value("element").toString() == u"Primary_Download_URL")
            messages << finding.value("severity").toString() + u' ' + finding.value("label").toString() + u' ' +
                            finding.value("page").toString();
    }
    QVERIFY2(messages.contains("erreur URL primaire Infos Web"), qPrintable(messages.join(u'|')));
}

void OnlineCheckTest::withoutOnlineNothingConnects()
{
    QVERIFY(runKivroPadServed({"check", "app.xml", "app.pml"}).status <= 1);
    QVERIFY(runKivroPadServed({"check", "app.xml", "--json"}).status <= 1);
    QCOMPARE(m_server->connections(), 0);
}

void OnlineCheckTest::timeoutNeedsOnlineAndSeconds_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    QTest::newRow("no --online") << QStringList{"--timeout", "3"} << "l'option --timeout s'emploie avec --online";
    QTest::newRow("a word") << QStringList{"--online", "--timeout", "soon"} << "délai incorrect : « soon »";
    QTest::newRow("zero") << QStringList{"--online", "--timeout", "0"} << "délai incorrect : « 0 »";
}

void OnlineCheckTest::timeoutNeedsOnlineAndSeconds()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    const PadRun run = runKivroPadServed(QStringList{"check", "app.xml"} + options);
    QCOMPARE(run.status, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    QCOMPARE(m_server->connections(), 0);
}

QTEST_GUILESS_MAIN(OnlineCheckTest)
#include "OnlineCheckTest.moc"
