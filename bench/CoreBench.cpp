// Reading PAD documents into values (the core's import, no widgets) against
// libxml2 parsing and walking the same bytes, side by side in one run.
//
//   core_bench [-n N] FILE...
//
// For each file, N rounds alternate one libxml2 iteration (parse, collect
// the text of every leaf element, free, as the measuring kit's xmlbench
// does) and one core iteration (Pad::importBytes into the initial document),
// as many as take about a second, at least 11;
// the medians give the ratio. The last column is the core's time per byte
// relative to the first file's (1.00 = linear). "check us" is the median time
// of the rules (PadRules::checkDocument) on the imported document, and
// "check/read" its ratio to the core's reading, which must stay within 2 for
// files of a megabyte or more and for the documents below; the program exits
// 1 when it does not.
//
// Documents that once made the check slow follow the files, written by the
// core's own writer: a megabyte of accented system names as one value and as
// many, and 8,000 language names. As the command line reads a file, the
// language list holds every language the file names before it is read.
#include "core/check/PadRules.h"
#include "core/format/PadDocument.h"
#include "core/format/PadValueLists.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <libxml/parser.h>
#include <libxml/tree.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

/// The initial list and every language the document names, as the command line starts its reading.
QList<LanguageItem> namedLanguages(const QByteArray &bytes)
{
    QList<LanguageItem> languages = PadDocument::initial().languages;
    QSet<QString> known;
    for (const LanguageItem &item : std::as_const(languages))
        known.insert(item.text.toLower());
    const QString value = Contenu(TextFile::decode(bytes), u"<Program_Language>");
    for (const QStringView part : QStringView(value).split(u',')) {
        const QString name = trimmedView(part).toString();
        if (!name.isEmpty() && !known.contains(name.toLower())) {
            known.insert(name.toLower());
            languages.append({name, false});
        }
    }
    return languages;
}

double coreOnce(const QByteArray &bytes, const QList<LanguageItem> &languages)
{
    QElapsedTimer timer;
    timer.start();
    PadDocument document = PadDocument::initial();
    document.languages = languages;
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

/// A document of the initial sheet with `change` made, as the writer writes it.
template <typename Change> QByteArray written(Change change)
{
    PadDocument document = PadDocument::initial();
    change(document);
    return TextFile::encode(TextFile::joinLines(Pad::Result(document)));
}

const char *const kAccentedSystems[] = {"Wíndows Vísta", "Lìnux Gnómé", "Mäc OS X 10.4", "Wïn98",
                                        "Ândroid",       "Sýmbian",     "Pälm OS 5.0",   "Wíndows Mobílè 2005"};

/// A megabyte of accented system names, one value, joined by `separator`; numbered when `numbered`.
QByteArray accentedSystems(QStringView separator, bool numbered)
{
    return written([&](PadDocument &document) {
        QString value;
        for (int i = 0; value.size() < 1'000'000; ++i) {
            if (i > 0)
                value += separator;
            value += QString::fromUtf8(kAccentedSystems[i % std::size(kAccentedSystems)]);
            if (numbered)
                value += QString::number(i);
        }
        document.setText("Edit24", value);
    });
}

/// 8,000 ticked language names, none of them the format's: each the check must explain.
QByteArray manyLanguages()
{
    return written([](PadDocument &document) {
        const QStringList &names = PadValueLists::values(ValueList::Language, PadVersion::V4);
        document.languages.clear();
        for (int i = 0; i < 8000; ++i) {
            const QString &name = names[i % names.size()];
            document.languages.append({name + QStringLiteral(" é%1").arg(i), true});
        }
    });
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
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
#ifdef __GLIBC__
    // Both readers run in a steady heap, as in a program that keeps running:
    // otherwise glibc gives the pages of every large free back to the system
    // and the next round pays page faults (on this virtual machine, up to half
    // of a small document's time) for either reader.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
#endif
    xmlSetGenericErrorFunc(nullptr, quiet);
    std::printf("%-52s %10s %6s %12s %12s %7s %9s %7s %12s %10s\n", "file", "bytes", "n", "libxml2 us", "core us",
                "ratio", "core MB/s", "linear", "check us", "check/read");
    // A check's own cost is a fraction of a millisecond: the bound holds
    // where reading takes longer, for files of a megabyte and for the
    // documents made to slow the check down.
    constexpr qsizetype kBoundFrom = 1'000'000;
    struct Input {
        QString name;
        QByteArray bytes;
        bool bounded = true;
    };
    QList<Input> inputs;
    for (const char *path : files) {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "core_bench: %s: cannot read\n", path);
            return 1;
        }
        const QByteArray bytes = file.readAll();
        inputs.append({QFileInfo(file).fileName(), bytes, bytes.size() >= kBoundFrom});
    }
    inputs.append({QStringLiteral("[1 MB of accented systems, one value]"), accentedSystems(u" ", false)});
    inputs.append({QStringLiteral("[1 MB of accented systems, numbered]"), accentedSystems(u", ", true)});
    inputs.append({QStringLiteral("[8,000 unknown languages]"), manyLanguages()});

    double firstPerByte = 0;
    bool slowCheck = false;
    for (const Input &input : std::as_const(inputs)) {
        const QByteArray &bytes = input.bytes;
        const QByteArray name = input.name.toLocal8Bit();
        const char *path = name.constData();
        const QList<LanguageItem> languages = namedLanguages(bytes);
        PadDocument document = PadDocument::initial();
        document.languages = languages;
        Pad::importBytes(document, bytes);
        double warmRound = 0;
        for (int warm = 0; warm < 3; ++warm)
            warmRound = libxml2Once(bytes, path) + coreOnce(bytes, languages) + checkOnce(document);
        // About a second of work per file unless told, at least 11 rounds.
        const int n = rounds > 0 ? rounds : std::clamp(int(1e9 / std::max(warmRound, 1.0)), 11, 2001);
        std::vector<double> xml, core, check;
        for (int i = 0; i < n; ++i) {
            xml.push_back(libxml2Once(bytes, path));
            core.push_back(coreOnce(bytes, languages));
            check.push_back(checkOnce(document));
        }
        const double xmlMedian = median(xml);
        const double coreMedian = median(core);
        const double perByte = coreMedian / double(std::max<qsizetype>(bytes.size(), 1));
        if (firstPerByte == 0)
            firstPerByte = perByte;
        const double checkRatio = median(check) / coreMedian;
        slowCheck = slowCheck || (input.bounded && checkRatio > 2);
        std::printf("%-52s %10lld %6d %12.1f %12.1f %7.2f %9.1f %7.2f %12.1f %10.2f\n", path,
                    static_cast<long long>(bytes.size()), n, xmlMedian / 1e3, coreMedian / 1e3, coreMedian / xmlMedian,
                    double(bytes.size()) / coreMedian * 1e3, perByte / firstPerByte, median(check) / 1e3, checkRatio);
    }
    if (slowCheck)
        std::printf("a check takes more than twice the time to read its document\n");
    return slowCheck ? 1 : 0;
}
