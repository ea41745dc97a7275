// check --online of 100 documents against a server on 127.0.0.1 started
// here: the command's time with and without --online in alternating rounds,
// and the time per address asked.
#include "BenchSupport.h"
#include "LocalHttpServer.h"
#include "ServedPads.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int kDocuments = 100;

/// Runs kivro-pad while the server answers; its time in milliseconds, or -1 on a failure.
double timed(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    loop.exec();
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    // Exit 1 is findings; anything else is a failure of the run.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() <= 1 ? elapsed : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const BenchArguments arguments(argc, argv);
    if (arguments.files.size() != 1) {
        std::fprintf(stderr, "usage: online_bench [-n ROUNDS] KIVRO-PAD\n");
        return 2;
    }
    // Run from the documents' folder: a relative path would not find it there.
    const QString program = QFileInfo(QString::fromLocal8Bit(arguments.files.front())).absoluteFilePath();
    const int rounds = arguments.rounds > 0 ? arguments.rounds : 5;

    LocalHttpServer server;
    const QByteArray download(2048, 'z');
    server.answer("/site", {200, "<html/>", {}, 0, false, {}, false});
    QTemporaryDir folder;
    QStringList files;
    for (int i = 0; i < kDocuments; ++i) {
        const QByteArray at = '/' + QByteArray::number(i);
        const auto route = [&](const char *what, const QByteArray &body, bool refuseHead = false) {
            server.answer(at + what, {200, body, {}, 0, refuseHead, {}, true});
            return server.url(at + what);
        };
        // One in ten servers refuses HEAD, as some download hosts do.
        const QHash<QString, QString> addresses{{"Company_WebSite_URL", server.url("/site")},
                                                {"Application_Info_URL", route("/info", "<html/>")},
                                                {"Application_Screenshot_URL", route("/shot.png", png(800, 600))},
                                                {"Application_Icon_URL", route("/icon.png", png(32, 32))},
                                                {"Primary_Download_URL", route("/app.zip", download, i % 10 == 0)},
                                                {"Secondary_Download_URL", route("/mirror.zip", download)}};
        QHash<QString, QString> withPad = addresses;
        withPad.insert("Application_XML_File_URL", server.url(at + "/pad.xml"));
        const QByteArray pad = servedPad(withPad);
        server.answer(at + "/pad.xml", {200, pad, {}, 0, false, {}, true});
        const QString name = QStringLiteral("pad-%1.xml").arg(i, 3, 10, QLatin1Char('0'));
        QFile file(QDir(folder.path()).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(pad) != pad.size())
            return 1;
        files << name;
    }
    const int addresses = 1 + kDocuments * 6;

    std::vector<double> offline;
    std::vector<double> online;
    for (int round = 0; round < rounds; ++round) {
        offline.push_back(timed(program, QStringList{"check"} + files, folder.path()));
        server.forget();
        online.push_back(timed(program, QStringList{"check", "--online"} + files, folder.path()));
        if (offline.back() < 0 || online.back() < 0) {
            std::fprintf(stderr, "online_bench: kivro-pad failed\n");
            return 1;
        }
    }
    const qsizetype asked = server.requests().size();
    const double withoutNet = median(offline);
    const double withNet = median(online);
    std::printf("%-34s %10s %10s %12s %10s\n", "online check", "check ms", "--online", "addresses", "ms/addr");
    std::printf("%-34s %10.1f %10.1f %12d %10.3f\n", "100 documents, 127.0.0.1", withoutNet, withNet, addresses,
                (withNet - withoutNet) / addresses);
    std::printf("requests in the last round: %lld (HEAD, and GET of the first bytes where wanted or refused); at "
                "most %d at once\n",
                qlonglong(asked), server.mostAtOnce());
    return 0;
}
