#include "core/settings/SettingsFile.h"

#include <QDir>

namespace {

/// The whole number at the start of a line (after blanks, up to the next
/// blank or control character); 0 when there is none.
int leadingNumber(const QString &line)
{
    qsizetype begin = 0;
    while (begin < line.size() && line.at(begin).unicode() <= 0x20)
        ++begin;
    qsizetype end = begin;
    while (end < line.size() && line.at(end).unicode() > 0x20)
        ++end;
    bool ok = false;
    const int value = line.mid(begin, end - begin).toInt(&ok);
    return ok ? value : 0;
}

const QString kRecentMarker = QStringLiteral("[RECENTS]");
const QString kPadMarker = QStringLiteral("[PAD]");

} // namespace

namespace SettingsFile {

QString fileName() { return QStringLiteral("Kivro.ini"); }

Settings parse(const QStringList &lines)
{
    Settings settings{
        lines.value(0), lines.value(1), leadingNumber(lines.value(2)), lines.value(3), lines.value(4), {}, {}};
    qsizetype next = 5;
    if (lines.value(next) == kRecentMarker) {
        for (++next; next < lines.size() && lines.at(next) != kPadMarker; ++next) {
            if (!lines.at(next).isEmpty() && settings.recentFiles.size() < kMaxRecentFiles)
                settings.recentFiles.append(lines.at(next));
        }
    }
    if (lines.value(next) == kPadMarker)
        settings.padVersion = lines.value(next + 1).trimmed();
    return settings;
}

QStringList format(const Settings &settings)
{
    QStringList lines{settings.programFile, settings.publisherFile, QString::number(settings.autoOpen),
                      settings.defaultCml, settings.browser};
    if (!settings.recentFiles.isEmpty())
        lines << kRecentMarker << settings.recentFiles;
    if (!settings.padVersion.isEmpty())
        lines << kPadMarker << settings.padVersion;
    return lines;
}

QStringList withRecentFile(const QStringList &files, const QString &path)
{
    const auto key = [](const QString &file) { return QDir::cleanPath(QDir::fromNativeSeparators(file)); };
    QStringList result{path};
    for (const QString &file : files) {
        if (key(file) != key(path) && result.size() < kMaxRecentFiles)
            result.append(file);
    }
    return result;
}

} // namespace SettingsFile
