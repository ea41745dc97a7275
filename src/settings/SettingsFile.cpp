#include "settings/SettingsFile.h"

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

} // namespace

namespace SettingsFile {

QString fileName() { return QStringLiteral("Kivro.ini"); }

Settings parse(const QStringList &lines)
{
    return {lines.value(0), lines.value(1), leadingNumber(lines.value(2)), lines.value(3), lines.value(4)};
}

QStringList format(const Settings &settings)
{
    return {settings.programFile, settings.publisherFile, QString::number(settings.autoOpen), settings.defaultCml,
            settings.browser};
}

} // namespace SettingsFile
