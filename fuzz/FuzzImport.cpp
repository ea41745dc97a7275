// The import never fails nor crashes on any bytes, and the document the
// sheet then writes reads back to the same sheet document.
#include "app/TZuzuva.h"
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
    // The writer's output is a fixed point of reading: read it, write again, same text.
    const QStringList first = document(sheet);
    sheet.Lignes = first;
    sheet.LitOnglet1();
    sheet.LitOnglet2();
    sheet.LitOnglet3();
    sheet.LitOnglet4();
    sheet.LitOnglet5();
    sheet.LitOnglet6();
    sheet.LitOnglet7();
    const QStringList second = document(sheet);
    sheet.Lignes = second;
    sheet.LitOnglet1();
    sheet.LitOnglet2();
    sheet.LitOnglet3();
    sheet.LitOnglet4();
    sheet.LitOnglet5();
    sheet.LitOnglet6();
    sheet.LitOnglet7();
    if (document(sheet) != second)
        std::abort();
    return 0;
}
