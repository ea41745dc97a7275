#pragma once

#include <QString>
#include <QStringList>

/// What the settings file "Kivro.ini" holds: five lines, one value each.
struct Settings {
    QString programFile;   ///< FichierProg
    QString publisherFile; ///< FichierSoc
    int autoOpen = 0;      ///< AutoOuvre: 1 opens both files at the start
    QString defaultCml;    ///< CheminCml
    QString browser;       ///< CheminNav
};

namespace SettingsFile {

/// "Kivro.ini"
QString fileName();

/// The settings of the file's lines. Each value keeps its own line: a bad or
/// empty third line shifts nothing; a third line not starting with a whole
/// number gives 0.
Settings parse(const QStringList &lines);

/// The file's five lines.
QStringList format(const Settings &settings);

} // namespace SettingsFile
