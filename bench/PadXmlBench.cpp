// A PAD XML file read for editing in place, against plain reading.
//
//   pad_xml_bench [-n N] FILE...
//
// For each file, N rounds alternate: decoding the bytes (TextFile::decode),
// the import into values (Pad::importBytes, TextFile and PadReader), reading
// the file for editing (PadXmlFile::read) and reading it then setting
// Program_Version. The medians are in milliseconds, the last two also as
// ratios to the import and to the decoding. "kept" is the number of bytes that
// differ after reading and writing the file unchanged, "set" the bytes
// replaced and written by the one change.
#include "pad/PadDocument.h"
#include "pad/PadReader.h"
#include "pad/PadXmlFile.h"
#include "platform/KivroError.h"
#include "platform/TextFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

volatile qsizetype g_sink = 0;

template <typename Work> double timed(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// The bytes [begin, end) of `before` that `after` does not share at its ends, and the size of what replaced them.
std::pair<qsizetype, qsizetype> replaced(const QByteArray &before, const QByteArray &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {before.size() - suffix - prefix, after.size() - suffix - prefix};
}

} // namespace

int main(int argc, char **argv)
{
    int rounds = 0;
    std::vector<const char *> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else
            files.push_back(argv[i]);
    }
    std::printf("%-48s %9s %5s %9s %9s %9s %9s %7s %7s %5s %9s\n", "file", "bytes", "n", "decode", "import", "parse",
                "parse+set", "/import", "/decode", "kept", "set");
    for (const char *path : files) {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "pad_xml_bench: %s: cannot read\n", path);
            return 1;
        }
        const QByteArray bytes = file.readAll();
        const QByteArray name = QFileInfo(file).fileName().toLocal8Bit();
        std::optional<PadXmlFile> read;
        try {
            read = PadXmlFile::read(bytes);
        } catch (const KivroError &error) {
            std::printf("%-48s %9lld refused: %s\n", name.constData(), static_cast<long long>(bytes.size()),
                        error.what());
            continue;
        }
        PadXmlFile &edited = *read;
        const qsizetype kept = replaced(bytes, edited.bytes()).first;
        edited.setValue(u"Program_Info/Program_Version", QStringLiteral("9.9.9"));
        const auto [removed, written] = replaced(bytes, edited.bytes());

        const int n = rounds > 0 ? rounds : std::clamp(int(2e7 / std::max<qsizetype>(bytes.size(), 1)), 5, 501);
        std::vector<double> decode, import, parse, set;
        for (int i = 0; i < n; ++i) {
            decode.push_back(timed([&] { g_sink = TextFile::decode(bytes).size(); }));
            import.push_back(timed([&] {
                PadDocument document = PadDocument::initial();
            Pad::importBytes(document, bytes);
        }));
        parse.push_back(timed([&] { g_sink = PadXmlFile::read(bytes).elements().size(); }));
        set.push_back(timed([&] {
            PadXmlFile changed = PadXmlFile::read(bytes);
            changed.setValue(u"Program_Info/Program_Version", QStringLiteral("9.9.9"));
            g_sink = changed.bytes().size();
        }));
    }
    std::printf("%-48s %9lld %5d %9.2f %9.2f %9.2f %9.2f %7.2f %7.2f %5lld %4lld/%lld\n", name.constData(),
                static_cast<long long>(bytes.size()), n, median(decode), median(import), median(parse), median(set),
                median(set) / median(import), median(set) / median(decode), static_cast<long long>(kept),
                static_cast<long long>(removed), static_cast<long long>(written));
}
return 0;
}
