#pragma once

#include <QString>
#include <QStringList>

/// What the settings file "Kivro.ini" holds: five lines, one value each,
/// then the recently opened files after a "[RECENTS]" line when there are
/// any, then the PAD version last exported after a "[PAD]" line when it is
/// not 1.15.
struct Settings {
    QString programFile;     ///< FichierProg
    QString publisherFile;   ///< FichierSoc
    int autoOpen = 0;        ///< AutoOuvre: 1 opens both files at the start
    QString defaultCml;      ///< CheminCml
    QString browser;         ///< CheminNav
    QStringList recentFiles; ///< the last opened first
    QString padVersion;      ///< of the last XML export: "3.11", "4.0"; empty for 1.15
};

namespace SettingsFile {

/// "Kivro.ini"
QString fileName();

/// The settings of the file's lines. Each value keeps its own line: a bad or
/// empty third line shifts nothing; a third line not starting with a whole
/// number gives 0.
Settings parse(const QStringList &lines);

/// The file's five lines, and the recent files' section when there are any:
/// a file without recent files stays as older versions wrote and read it.
QStringList format(const Settings &settings);

/// How many recent files are kept.
constexpr qsizetype kMaxRecentFiles = 8;

/// The recent files with `path` first: an earlier mention of the same path
/// goes, and the list keeps kMaxRecentFiles at most.
QStringList withRecentFile(const QStringList &files, const QString &path);

} // namespace SettingsFile
