// Reading PAD documents into values (the core's import, no widgets) against
// libxml2 parsing and walking the same bytes, side by side in one run.
//
//   core_bench [-n N] FILE...
//
// For each file, N rounds alternate one libxml2 iteration (parse, collect
// the text of every leaf element, free, as the measuring kit's xmlbench
// does) and one core iteration (Pad::importBytes into the initial document);
// the medians give the ratio. The last column is the core's time per byte
// relative to the first file's (1.00 = linear). "check us" is the median time
// of the rules (PadRules::checkDocument) on the imported document.
#include "BenchSupport.h"
#include "pad/PadDocument.h"
#include "pad/PadReader.h"
#include "pad/PadRules.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

void walk(xmlNodePtr node, std::string &out, long &leaves)
{
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        bool hasElement = false;
        for (xmlNodePtr child = node->children; child && !hasElement; child = child->next)
            hasElement = child->type == XML_ELEMENT_NODE;
        if (hasElement) {
            walk(node->children, out, leaves);
            continue;
        }
        ++leaves;
        for (xmlNodePtr child = node->children; child; child = child->next) {
            if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content)
                out.append(reinterpret_cast<const char *>(child->content));
        }
        out.push_back('\n');
    }
}

void quiet(void *, const char *, ...) {}

double libxml2Once(const QByteArray &bytes, const char *name)
{
    QElapsedTimer timer;
    timer.start();
    xmlDocPtr doc =
        xmlReadMemory(bytes.constData(), int(bytes.size()), name, nullptr, XML_PARSE_NONET | XML_PARSE_HUGE);
    std::string out;
    long leaves = 0;
    if (doc)
        walk(xmlDocGetRootElement(doc), out, leaves);
    xmlFreeDoc(doc);
    return double(timer.nsecsElapsed());
}

double coreOnce(const QByteArray &bytes)
{
    QElapsedTimer timer;
    timer.start();
    PadDocument document = PadDocument::initial();
    Pad::importBytes(document, bytes);
    return double(timer.nsecsElapsed());
}

// Keeps the findings observable, so the call is measured whole.
volatile qsizetype g_found = 0;

double checkOnce(const PadDocument &document)
{
    QElapsedTimer timer;
    timer.start();
    const QList<Finding> findings = PadRules::checkDocument(document, QDate(2026, 12, 16));
    const double elapsed = double(timer.nsecsElapsed());
    g_found = findings.size();
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchArguments arguments(argc, argv);
    const int rounds = arguments.rounds;
    steadyHeap();
    xmlSetGenericErrorFunc(nullptr, quiet);
    std::printf("%-52s %10s %6s %12s %12s %7s %9s %7s %9s\n", "file", "bytes", "n", "libxml2 us", "core us", "ratio",
                "core MB/s", "linear", "check us");
    double firstPerByte = 0;
    for (const char *path : arguments.files) {
        const std::optional<QByteArray> read = benchFile("core_bench", path);
        if (!read)
            return 1;
        const QByteArray &bytes = *read;
        // About a second of work per file unless told, at least 11 rounds.
        const int n = rounds > 0 ? rounds : std::clamp(int(2e8 / std::max<qsizetype>(bytes.size(), 1)), 11, 2001);
        for (int warm = 0; warm < 3; ++warm) {
            libxml2Once(bytes, path);
            coreOnce(bytes);
        }
        std::vector<double> xml, core, check;
        PadDocument document = PadDocument::initial();
        Pad::importBytes(document, bytes);
        for (int i = 0; i < n; ++i) {
            xml.push_back(libxml2Once(bytes, path));
            core.push_back(coreOnce(bytes));
            check.push_back(checkOnce(document));
        }
        const double xmlMedian = median(xml);
        const double coreMedian = median(core);
        const double perByte = coreMedian / double(std::max<qsizetype>(bytes.size(), 1));
        if (firstPerByte == 0)
            firstPerByte = perByte;
        std::printf("%-52s %10lld %6d %12.1f %12.1f %7.2f %9.1f %7.2f %9.1f\n",
                    QFileInfo(QString::fromLocal8Bit(path)).fileName().toLocal8Bit().constData(),
                    static_cast<long long>(bytes.size()), n, xmlMedian / 1e3, coreMedian / 1e3, coreMedian / xmlMedian,
                    double(bytes.size()) / coreMedian * 1e3, perByte / firstPerByte, median(check) / 1e3);
    }
    return 0;
}
