#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class Arguments;

/// The file a release makes available.
struct ReleasedFile {
    QString name;               ///< its file name
    std::optional<qint64> size; ///< in bytes, when known
    QString url;                ///< where it is downloaded from, when the release says
};

/// What `sync` is told of a new release.
struct Release {
    QString version;
    QDate date;
    std::optional<ReleasedFile> file; ///< the released file, with --file or --release
};

/// The release-time update of `sync`, the same on a .pml and on a PAD XML
/// file: version, release date, file size and names, the old version
/// replaced in the download addresses.
namespace ReleaseUpdate {

/// The elements the update reads and may change.
const QStringList &elements();

/// Whether a PAD XML file's element is updated only where the file has it:
/// the released file's name and the previous one, which most versions of the
/// format do not have.
bool onlyWhereHeld(const QString &element);

/// The release the options --version, --date and --file describe, or
/// --release (a forge's release JSON, "-" for standard input) with --asset,
/// --version and --date. Throws a usage CommandError for a bad version or
/// date and for a release JSON that is not one or names no single asset, a
/// failure for a released file that is missing or not a file.
Release fromArguments(const Arguments &arguments);

/// Updates `values`, the values of elements() by element name (an empty
/// one for an element the file may be given), for the release. An element
/// left out of `values` is not set: a PAD XML file's version may have no
/// place for it.
void apply(QHash<QString, QString> &values, const Release &release);

/// Warns on standard error of each download address and file name of
/// `values`, once updated, that still names the version `previous` (letters
/// against it, or "_" for its dots): a link the update may have broken.
void warnStaleVersion(const QString &path, const QHash<QString, QString> &values, const QString &previous);

} // namespace ReleaseUpdate
