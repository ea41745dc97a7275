// The import never fails nor crashes on any bytes, and the document the
// sheet then writes reads back to the same sheet document.
#include "app/TZuzuva.h"
#include "pad/PadReader.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

struct Harness {
    Harness()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
        sheet = new TZuzuva(platform, nullptr);
        path = dir.filePath(QStringLiteral("fuzz.xml"));
    }
    int argc = 1;
    char name[8] = "fuzz";
    char *argv[2] = {name, nullptr};
    QApplication *app;
    QtPlatform platform;
    TZuzuva *sheet;
    QTemporaryDir dir;
    QString path;
};

QStringList document(TZuzuva &sheet)
{
    sheet.Lignes.clear();
    sheet.Result();
    return sheet.Lignes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness harness;
    QFile file(harness.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    TZuzuva &sheet = *harness.sheet;
    sheet.Importer(harness.path);
    if (sheet.ProgModifie || sheet.SocModifie)
        std::abort();
    // After one trip through writer and readers, the writer's output is a
    // fixed point: reading it and writing again gives the same lines.
    QStringList previous;
    for (int trip = 0; trip < 3; ++trip) {
        const QStringList lines = document(sheet);
        if (trip == 2 && lines != previous)
            std::abort();
        previous = lines;
        sheet.Lignes = lines;
        readAllSections(sheet);
    }
    return 0;
}
