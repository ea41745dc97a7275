// A PAD XML file read for editing in place, against plain reading.
//
//   pad_xml_bench [-n N] FILE...
//
// For each file, N rounds alternate: decoding the bytes (TextFile::decode),
// the import into values (Pad::importBytes, TextFile and PadReader), reading
// the file for editing (PadXmlFile::read) and reading it then setting
// Program_Version. The medians are processor milliseconds, the last two also
// as ratios to the import and to the decoding. "kept" is the number of bytes that
// differ after reading and writing the file unchanged, "set" the bytes
// replaced and written by the one change. "runs" counts the runs of the
// one XML reading (XmlReading::runs()) to open the file, to check it
// (PadRules::checkBytes), to convert it to PAD 4.0 and to export the
// document imported from it to PAD 4.0.
#include "BenchSupport.h"
#include "PadXmlChecks.h"
#include "core/check/PadRules.h"
#include "core/convert/PadConversion.h"
#include "core/format/PadDocument.h"
#include "core/legacy/PadReader.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"
#include "core/xml/XmlReading.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

namespace {

volatile qsizetype g_sink = 0;

/// The processor time of the work in milliseconds: on a machine shared with
/// other work, steadier than the time on the clock.
template <typename Work> double timed(Work work)
{
    const std::clock_t start = std::clock();
    work();
    return double(std::clock() - start) * 1e3 / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchArguments arguments(argc, argv);
    const int rounds = arguments.rounds;
    steadyHeap();
    std::printf("%-48s %9s %5s %9s %9s %9s %9s %7s %7s %5s %9s %8s\n", "file", "bytes", "n", "decode", "import",
                "parse", "parse+set", "/import", "/decode", "kept", "set", "runs");
    for (const char *path : arguments.files) {
        const std::optional<QByteArray> read = benchFile("pad_xml_bench", path);
        if (!read)
            return 1;
        const QByteArray &bytes = *read;
        const QByteArray name = QFileInfo(QString::fromLocal8Bit(path)).fileName().toLocal8Bit();
        std::optional<PadXmlFile> opened;
        try {
            opened = PadXmlFile::read(bytes);
        } catch (const KivroError &error) {
            std::printf("%-48s %9lld refused: %s\n", name.constData(), static_cast<long long>(bytes.size()),
                        error.what());
            continue;
        }
        PadXmlFile &edited = *opened;
        const auto [keptBegin, keptEnd] = changedRange(bytes, edited.bytes());
        edited.setValue(u"Program_Info/Program_Version", QStringLiteral("9.9.9"));
        const auto [begin, end] = changedRange(bytes, edited.bytes());
        const qsizetype written = edited.bytes().size() - (bytes.size() - end) - begin;

        // Tokenizer runs: open, check, convert to 4.0, export to 4.0.
        const auto runsOf = [](const auto &work) {
            const qint64 before = XmlReading::runs();
            try {
                work();
            } catch (const KivroError &) {
            }
            return XmlReading::runs() - before;
        };
        const qint64 openRuns = runsOf([&] { g_sink = PadXmlFile::read(bytes).elements().size(); });
        const qint64 checkRuns = runsOf([&] { g_sink = PadRules::checkBytes(bytes, QDate(2026, 12, 16)).size(); });
        const qint64 convertRuns =
            runsOf([&] { g_sink = PadConversion::convert(bytes, PadVersionTable::Target::V40).bytes.size(); });
        PadDocument imported = PadDocument::initial();
        Pad::importBytes(imported, bytes);
        const qint64 exportRuns = runsOf([&] {
            g_sink = PadConversion::exportDocument(QString(), imported, PadVersionTable::Target::V40).bytes.size();
        });
        const QByteArray runs =
            QStringLiteral("%1/%2/%3/%4").arg(openRuns).arg(checkRuns).arg(convertRuns).arg(exportRuns).toLatin1();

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
    std::printf("%-48s %9lld %5d %9.2f %9.2f %9.2f %9.2f %7.2f %7.2f %5lld %4lld/%lld %8s\n", name.constData(),
                static_cast<long long>(bytes.size()), n, median(decode), median(import), median(parse), median(set),
                median(set) / median(import), median(set) / median(decode), static_cast<long long>(keptEnd - keptBegin),
                static_cast<long long>(end - begin), static_cast<long long>(written), runs.constData());
}
return 0;
}
