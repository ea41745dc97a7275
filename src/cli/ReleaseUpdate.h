#pragma once

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class Arguments;

/// What `sync` is told of a new release.
struct Release {
    QString version;
    QDate date;
    std::optional<QFileInfo> file; ///< the released file, with --file
};

/// The release-time update of `sync`, the same on a .pml and on a PAD XML
/// file: version, release date, file size and names, the old version
/// replaced in the download addresses.
namespace ReleaseUpdate {

/// The elements the update reads and may change.
const QStringList &elements();

/// The release the options --version, --date and --file describe. Throws a
/// usage CommandError for a bad version or date, a failure for a released
/// file that is missing or not a file.
Release fromArguments(const Arguments &arguments);

/// Updates `values`, the values of elements() by element name (an absent
/// one is empty), for the release.
void apply(QHash<QString, QString> &values, const Release &release);

} // namespace ReleaseUpdate
