// The settings file and the pick-list file: any bytes read without harm, and
// what is written of what was read reads back the same.
#include "core/settings/PickLists.h"
#include "core/settings/SettingsFile.h"
#include "core/text/TextFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

bool operator==(const Settings &a, const Settings &b)
{
    return a.programFile == b.programFile && a.publisherFile == b.publisherFile && a.autoOpen == b.autoOpen &&
           a.defaultCml == b.defaultCml && a.browser == b.browser && a.recentFiles == b.recentFiles;
}

QByteArray fileBytes(const QStringList &lines) { return TextFile::encode(TextFile::joinLines(lines)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    const Settings settings = SettingsFile::parse(TextFile::splitLines(TextFile::decode(bytes)));
    const Settings again =
        SettingsFile::parse(TextFile::splitLines(TextFile::decode(fileBytes(SettingsFile::format(settings)))));
    // A value that itself held a line end cannot survive a line file; the rest
    // must. A first line that reads as an XML declaration is written in the
    // encoding it names, so it is left out (no file path looks like one).
    // Lone surrogates (a broken UTF-16 or UTF-32 file) have no bytes in any encoding either.
    const auto oneLine = [](const QString &value) {
        return !value.contains(u'\r') && !value.contains(u'\n') && QString::fromUtf8(value.toUtf8()) == value;
    };
    if (!settings.programFile.startsWith(QLatin1StringView("<?xml")) && oneLine(settings.programFile) &&
        oneLine(settings.publisherFile) && oneLine(settings.defaultCml) && oneLine(settings.browser) &&
        std::all_of(settings.recentFiles.cbegin(), settings.recentFiles.cend(), oneLine) && !(again == settings))
        std::abort();

    if (const auto lists = PickLists::parse(bytes)) {
        const auto reread = PickLists::parse(fileBytes(PickLists::format(*lists)));
        if (!reread)
            std::abort();
    }
    return 0;
}
