// The online check against a server the test starts on 127.0.0.1: what each
// kind of answer gives on its field, and the bounds every request keeps.
#include "core/net/LinkCheck.h"
#include "LocalHttpServer.h"
#include "ServedPads.h"
#include "core/net/ImageHeader.h"
#include "core/net/LinkFetch.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

/// Runs the check of the documents to its end.
std::unique_ptr<LinkCheck> checked(const QList<QByteArray> &documents, int timeout = 5000)
{
    auto check = std::make_unique<LinkCheck>();
    check->setTimeout(timeout);
    for (const QByteArray &bytes : documents)
        check->addDocument(bytes);
    QSignalSpy finished(check.get(), &LinkCheck::finished);
    check->start();
    if (finished.isEmpty() && !finished.wait(30000))
        qWarning("the check did not finish");
    return check;
}

} // namespace

class LinkCheckTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { m_server->forget(); }
    void answerGivesFindingOnItsField_data();
    void answerGivesFindingOnItsField();
    void headRefusedAsksFirstBytes();
    void requestsCarryNoCookieNorCredentials();
    void requestsToOneHostAreBounded();
    void eachAddressIsAskedOnce();
    void stopEndsAtOnce();
    void imageHeaderGivesKindAndSize_data();
    void imageHeaderGivesKindAndSize();

private:
    QString url(const char *path) const { return m_server->url(path); }
    std::unique_ptr<LocalHttpServer> m_server;
};

void LinkCheckTest::initTestCase()
{
    m_server = std::make_unique<LocalHttpServer>();
    LocalHttpServer &server = *m_server;
    server.answer("/ok", {200, QByteArray(2048, 'z'), {}, 0, false, {}, false});
    server.answer("/broken", {500, "oops", {}, 0, false, {}, false});
    server.redirect("/r1", "/r2");
    server.redirect("/r2", url("/r3").toUtf8());
    server.redirect("/r3", "ok");
    server.redirect("/loop-a", "/loop-b");
    server.redirect("/loop-b", "/loop-a");
    for (int i = 1; i <= 6; ++i)
        server.redirect("/far" + QByteArray::number(i), i < 6 ? "/far" + QByteArray::number(i + 1) : "/ok");
    server.redirect("/to-file", "file:///etc/passwd");
    server.answer("/slow", {200, "late", {}, 3000, false, {}, false});
    server.answer("/wrong-size", {200, QByteArray(), {}, 0, false, 999, false});
    server.answer("/icon32.png", {200, png(32, 32), {{"Content-Type", "image/png"}}, 0, false, {}, false});
    server.answer("/icon48.png", {200, png(48, 48), {{"Content-Type", "image/png"}}, 0, false, {}, false});
    server.answer("/shot.jpg", {200, jpeg(800, 600), {{"Content-Type", "image/jpeg"}}, 0, false, {}, false});
    server.answer("/page.png", {200, "<html>no</html>", {{"Content-Type", "text/html"}}, 0, false, {}, false});
    server.answer("/pad-same.xml", {200, servedPad({}), {}, 0, false, {}, false});
    server.answer("/pad-other.xml", {200, servedPad({}, "1.9"), {}, 0, false, {}, false});
    server.answer("/not-pad.xml", {200, "<rss/>", {}, 0, false, {}, false});
}

void LinkCheckTest::answerGivesFindingOnItsField_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("field"); // the control; empty: no finding
    QTest::addColumn<int>("severity");
    QTest::addColumn<QString>("message");
    const int error = int(Severity::Error);
    const int warning = int(Severity::Warning);
    const auto row = [&](const char *name, const char *element, const QString &address, const char *field, int severity,
                         const QString &message) {
        QTest::newRow(name) << element << address << field << severity << message;
    };
    row("download 200, right size", "Primary_Download_URL", url("/ok"), "", 0, "");
    row("download 404", "Primary_Download_URL", url("/missing"), "Edit52", error,
        "« " + url("/missing") + " » : le serveur répond 404 (Not Found)");
    row("page 404", "Application_Info_URL", url("/missing"), "Edit47", warning, "le serveur répond 404");
    row("site 500", "Company_WebSite_URL", url("/broken"), "Edit7", warning,
        "le serveur répond 500 (Internal Server Error)");
    row("secondary download 500", "Secondary_Download_URL", url("/broken"), "Edit53", error, "répond 500");
    row("three redirects", "Primary_Download_URL", url("/r1"), "", 0, "");
    row("redirect loop", "Primary_Download_URL", url("/loop-a"), "Edit52", error,
        "ne répond pas : redirections en boucle (« " + url("/loop-a") + " » revient)");
    row("six redirects", "Primary_Download_URL", url("/far1"), "Edit52", error, "plus de 5 redirections");
    row("redirect to file", "Application_Info_URL", url("/to-file"), "Edit47", warning,
        "redirigée vers « file:///etc/passwd », qui n'est ni http ni https");
    row("past the timeout", "Primary_Download_URL", url("/slow"), "Edit52", error,
        "ne répond pas : pas de réponse en 0.5 s");
    row("wrong Content-Length", "Primary_Download_URL", url("/wrong-size"), "Edit52", error,
        "le serveur annonce 999 octets, File_Size_Bytes en dit 2048");
    row("icon 32×32", "Application_Icon_URL", url("/icon32.png"), "", 0, "");
    row("icon 48×48", "Application_Icon_URL", url("/icon48.png"), "Edit50", warning,
        "icône de 48×48 pixels ; les sites demandent 32×32");
    row("screenshot JPEG", "Application_Screenshot_URL", url("/shot.jpg"), "", 0, "");
    row("not an image as .png", "Application_Screenshot_URL", url("/page.png"), "Edit49", warning,
        "n'est pas une image PNG, GIF ou JPEG (servie comme text/html)");
    row("PAD file, same", "Application_XML_File_URL", url("/pad-same.xml"), "", 0, "");
    row("PAD file, other version", "Application_XML_File_URL", url("/pad-other.xml"), "Edit51", error,
        "sert un fichier PAD dont Program_Version est « 1.9 » ; ce fichier dit « 2.0 »");
    row("PAD file, not PAD", "Application_XML_File_URL", url("/not-pad.xml"), "Edit51", error,
        "ne sert pas un fichier PAD XML");
    row("ftp", "Primary_Download_URL", "ftp://127.0.0.1/app.zip", "Edit52", warning,
        "« ftp://127.0.0.1/app.zip » : adresse ftp, non vérifiée");
    // A port nothing listens on: taken, then given back.
    const quint16 closed = [] {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort();
    }();
    row("connection refused", "Primary_Download_URL", QStringLiteral("http://127.0.0.1:%1/x").arg(closed), "Edit52",
        error, "ne répond pas : connexion refusée");
}

void LinkCheckTest::answerGivesFindingOnItsField()
{
    QFETCH(QString, element);
    QFETCH(QString, address);
    QFETCH(QString, field);
    QFETCH(int, severity);
    QFETCH(QString, message);
    const std::unique_ptr<LinkCheck> check = checked({servedPad({{element, address}})}, 500);
    const QList<Finding> findings = check->findings(0);
    if (field.isEmpty()) {
        QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0).message));
        return;
    }
    QCOMPARE(findings.size(), 1);
    const Finding &finding = findings.first();
    QCOMPARE(finding.field, field);
    QCOMPARE(int(finding.severity), severity);
    QCOMPARE(finding.element, element);
    QVERIFY2(finding.message.contains(message), qPrintable(finding.message));
    QVERIFY(!finding.page.isEmpty() && !finding.label.isEmpty());
    // Where the element stands in the document.
    const QList<QByteArray> lines = servedPad({{element, address}}).split('\n');
    const QByteArray line = lines.value(finding.line - 1);
    QCOMPARE(finding.column, int(line.indexOf('<' + element.toUtf8())) + 1);
    QVERIFY2(finding.rule.startsWith(u"link."), qPrintable(finding.rule));
    if (address.startsWith(u"ftp"))
        QCOMPARE(m_server->connections(), 0);
}

void LinkCheckTest::headRefusedAsksFirstBytes()
{
    m_server->answer("/no-head", {200, QByteArray(100000, 'z'), {}, 0, true, {}, true});
    m_server->answer("/no-head-full", {200, QByteArray(2048, 'z'), {}, 0, true, {}, false});
    const std::unique_ptr<LinkCheck> check = checked(
        {servedPad({{"Primary_Download_URL", url("/no-head")}, {"Secondary_Download_URL", url("/no-head-full")}})});
    // The size is the whole file's, from Content-Range: 100000 against 2048; the full answer's agrees.
    const QList<Finding> findings = check->findings(0);
    QCOMPARE(findings.size(), 1);
    QVERIFY2(findings.first().message.contains("annonce 100000 octets"), qPrintable(findings.first().message));
    for (const QByteArray path : {"/no-head", "/no-head-full"}) {
        const QList<LocalHttpServer::Request> asked = m_server->requestsFor(path);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].method, QByteArray("HEAD"));
        QCOMPARE(asked[1].method, QByteArray("GET"));
        QCOMPARE(asked[1].headers.value("range"), QByteArray("bytes=0-65535"));
    }
}

void LinkCheckTest::requestsCarryNoCookieNorCredentials()
{
    m_server->answer(
        "/cookie",
        {302, QByteArray(), {{"Location", "/after"}, {"Set-Cookie", "session=1; Path=/"}}, 0, false, {}, false});
    m_server->answer("/after", {200, QByteArray(2048, 'z'), {{"Set-Cookie", "again=2; Path=/"}}, 0, false, {}, false});
    m_server->answer("/private", {401, "no", {{"WWW-Authenticate", "Basic realm=\"x\""}}, 0, false, {}, false});
    QString withUser = url("/private");
    withUser.replace(QStringLiteral("http://"), QStringLiteral("http://user:secret@"));
    const std::unique_ptr<LinkCheck> check =
        checked({servedPad({{"Primary_Download_URL", url("/cookie")}, {"Application_Info_URL", withUser}}),
                 servedPad({{"Secondary_Download_URL", url("/after")}})});
    QCOMPARE(check->findings(0).size(), 1);
    QVERIFY(check->findings(0).first().message.contains("répond 401"));
    QVERIFY(!m_server->requests().isEmpty());
    for (const LocalHttpServer::Request &request : m_server->requests()) {
        QVERIFY(!request.headers.contains("cookie"));
        QVERIFY(!request.headers.contains("authorization"));
        QVERIFY(request.headers.value("user-agent").startsWith("Kivro/"));
    }
}

void LinkCheckTest::requestsToOneHostAreBounded()
{
    QHash<QString, QString> addresses;
    QList<QByteArray> documents;
    for (int i = 0; i < 12; ++i) {
        const QByteArray path = "/wait" + QByteArray::number(i);
        m_server->answer(path, {200, QByteArray(2048, 'z'), {}, 200, false, {}, false});
        documents.append(servedPad({{"Primary_Download_URL", url(path.constData())}}));
    }
    const std::unique_ptr<LinkCheck> check = checked(documents);
    QCOMPARE(m_server->requests().size(), 12);
    QCOMPARE(m_server->mostAtOnce(), LinkFetch::kPerHost);
}

void LinkCheckTest::eachAddressIsAskedOnce()
{
    // The same address in two fields of two documents: one request, a finding on each field.
    const QHash<QString, QString> twice{{"Primary_Download_URL", url("/broken")},
                                        {"Secondary_Download_URL", url("/broken")}};
    const std::unique_ptr<LinkCheck> check = checked({servedPad(twice), servedPad(twice)});
    QCOMPARE(m_server->requestsFor("/broken").size(), 1);
    for (int each = 0; each < 2; ++each) {
        const QList<Finding> findings = check->findings(each);
        QCOMPARE(findings.size(), 2);
        QCOMPARE(findings[0].field, QStringLiteral("Edit52"));
        QCOMPARE(findings[1].field, QStringLiteral("Edit53"));
    }
}

void LinkCheckTest::stopEndsAtOnce()
{
    LinkCheck check;
    check.addDocument(servedPad({{"Primary_Download_URL", url("/slow")}, {"Secondary_Download_URL", url("/ok")}}));
    QSignalSpy progress(&check, &LinkCheck::progress);
    QSignalSpy finished(&check, &LinkCheck::finished);
    check.start();
    QTRY_COMPARE(progress.size(), 2); // 0 of 2, then /ok
    check.stop();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!check.running());
    // What answered keeps its findings; the slow address has none.
    QCOMPARE(check.findings(0), QList<Finding>());
}

void LinkCheckTest::imageHeaderGivesKindAndSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::newRow("PNG") << png(32, 32) << int(ImageHeader::Kind::Png) << QSize(32, 32);
    QTest::newRow("GIF") << gif(300, 2) << int(ImageHeader::Kind::Gif) << QSize(300, 2);
    QTest::newRow("JPEG after APP0") << jpeg(1024, 768) << int(ImageHeader::Kind::Jpeg) << QSize(1024, 768);
    QTest::newRow("JPEG cut before its frame") << jpeg(1, 1).left(22) << int(ImageHeader::Kind::Jpeg) << QSize();
    QTest::newRow("PNG cut in its header") << png(1, 1).left(18) << int(ImageHeader::Kind::Png) << QSize();
    QTest::newRow("ICO") << QByteArray("\0\0\1\0\1\0", 6) << int(ImageHeader::Kind::None) << QSize();
    QTest::newRow("HTML") << QByteArray("<!doctype html>") << int(ImageHeader::Kind::None) << QSize();
}

void LinkCheckTest::imageHeaderGivesKindAndSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QSize, size);
    const ImageHeader header = ImageHeader::read(bytes);
    QCOMPARE(int(header.kind), kind);
    QCOMPARE(header.size, size);
}

QTEST_GUILESS_MAIN(LinkCheckTest)
#include "LinkCheckTest.moc"
