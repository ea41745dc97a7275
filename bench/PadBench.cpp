// Times Result and the whole import on documents of about 10 KB to 4 MB, and
// prints the time per byte, which must not grow with the size. Given files
// (pad_bench FILE...), it then times their import into the window and shows
// the share of the core's reading and of the widgets.
#include "core/check/LiveCheck.h"
#include "core/legacy/EntityCodec.h"
#include "core/legacy/PadReader.h"
#include "core/text/TextFile.h"
#include "gui/platform/QtPlatform.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Fills the sheet and makes the licence text as long as it takes to reach `bytes`.
void fill(TZuzuva &sheet, qsizetype bytes)
{
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.kind == FieldKind::Edit)
            sheet.edit(field.name)->setText(QStringLiteral("%1 é & <à> \"x\"").arg(QLatin1StringView(field.name)));
    }
    sheet.checkBox("CheckBox9")->setChecked(true);
    const QString line = QStringLiteral("Licence é à ç & <b>gras</b> \"cité\" l'usage, ligne de texte %1");
    QStringList eula;
    for (qsizetype size = 6000; size < bytes; size += line.size() + 60)
        eula << line.arg(eula.size());
    sheet.memo("Memo8")->setLines(eula);
    sheet.memo("Memo9")->setLines({QStringLiteral("<Extra>valeur</Extra>"), QString(), QStringLiteral("<Autre />")});
}

/// The best of some rounds; `prepare` runs untimed before each.
double bestOf(
    int rounds, const std::function<void()> &work, const std::function<void()> &prepare = [] {})
{
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()));
    }
    return best;
}

/// The check a keystroke runs in a document of a megabyte: the field typed
/// into and those its rules tie to it, as the window's marks check them.
void keystrokeChecks(QtPlatform &platform)
{
    TZuzuva sheet(platform, nullptr);
    fill(sheet, 1'000'000);
    const SheetModel &model = sheet.model();
    const LiveCheck::Values values = [&model](const FieldDef &field) { return model.plainValue(field); };
    const QDate today = QDate::currentDate();
    const qsizetype size = sheet.document().memoText("Memo8").size();
    std::printf("\n%-36s %14s %12s\n", "keystroke check, 1 MB document", "fields", "best (ms)");
    for (const char *name : {"Edit17", "Edit19", "Edit30", "Edit45", "Memo4"}) {
        const QList<const FieldDef *> tied = LiveCheck::tiedTo(*FieldTable::find(name));
        const double best = bestOf(15, [&] {
            for (const FieldDef *field : tied)
                (void)LiveCheck::check(*field, values, QStringLiteral("1.15"), today);
        });
        std::printf("%-36s %14lld %12.3f%s\n", name, static_cast<long long>(tied.size()), best / 1e6,
                    best > 1e6 ? "  over 1 ms" : "");
    }
    // Typing into the megabyte itself checks the megabyte.
    const FieldDef &licence = *FieldTable::find("Memo8");
    const double whole = bestOf(5, [&] { (void)LiveCheck::check(licence, values, QStringLiteral("1.15"), today); });
    std::printf("%-36s %14lld %12.3f  (its own %lld characters)\n", "Memo8", 1LL, whole / 1e6,
                static_cast<long long>(size));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtPlatform platform;
    QTemporaryDir dir;
    std::printf("%-8s %10s %14s %12s %14s %12s %14s %12s\n", "target", "bytes", "Result (ms)", "ns/byte", "import (ms)",
                "ns/byte", "decode (ms)", "ns/byte");
    for (const qsizetype target : {qsizetype(10'000), qsizetype(100'000), qsizetype(1'000'000), qsizetype(4'000'000)}) {
        TZuzuva sheet(platform, nullptr);
        fill(sheet, target);
        const double write = bestOf(5, [&] {
            sheet.session().lines().clear();
            sheet.Result();
        });
        const QString path = dir.filePath(QStringLiteral("bench-%1.xml").arg(target));
        TextFile::writeLines(path, sheet.session().lines());
        const QString text = TextFile::readText(path);
        const double bytes = double(QFileInfo(path).size());

        // A fresh sheet each round: a sheet that already holds the text sets nothing.
        std::unique_ptr<TZuzuva> reader;
        const double import = bestOf(
            5, [&] { reader->Importer(path); }, [&] { reader = std::make_unique<TZuzuva>(platform, nullptr); });
        const double decode = bestOf(5, [&] { (void)DecodeEntites(text); });
        std::printf("%-8lld %10.0f %14.3f %12.2f %14.3f %12.2f %14.3f %12.2f\n", static_cast<long long>(target), bytes,
                    write / 1e6, write / bytes, import / 1e6, import / bytes, decode / 1e6, decode / bytes);
    }
    keystrokeChecks(platform);
    if (argc > 1)
        std::printf("\n%-32s %10s %12s %12s %12s %9s\n", "window import", "bytes", "whole (ms)", "core (ms)",
                    "show (ms)", "widgets");
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = file.readAll();
        std::unique_ptr<TZuzuva> sheet;
        const auto fresh = [&] { sheet = std::make_unique<TZuzuva>(platform, nullptr); };
        const double whole = bestOf(
            15, [&] { sheet->Importer(path); }, fresh);
        PadDocument document;
        const double core = bestOf(15, [&] {
            document = PadDocument::initial();
            Pad::importBytes(document, bytes);
        });
        // The rest is the widgets': the sheet's document read from them and shown back.
        const double shown = bestOf(
            15, [&] { sheet->show(document); }, fresh);
        std::printf("%-32s %10lld %12.3f %12.3f %12.3f %8.0f%%\n", QFileInfo(path).fileName().toLocal8Bit().constData(),
                    static_cast<long long>(bytes.size()), whole / 1e6, core / 1e6, shown / 1e6,
                    100 * (whole - core) / whole);
    }
    return 0;
}
