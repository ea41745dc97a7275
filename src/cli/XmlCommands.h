#pragma once

#include <QList>
#include <QString>

#include <utility>

struct Release;

/// The commands on a PAD XML file, edited in place (PadXmlFile): every byte
/// they do not change stays. Each returns the exit status and throws a
/// CommandError to stop with a message; the file is written only at the end,
/// atomically, under the same lock as a .pml.
namespace XmlCommands {

/// set: each (name, value) in turn, the names as XmlElementNames reads them.
int set(const QString &path, const QList<std::pair<QString, QString>> &assignments, bool strict);
/// sync: the release's update (ReleaseUpdate) on the file's elements; prints each change.
/// With `check`, writes nothing and returns ExitFailure when something would change.
int sync(const QString &path, const Release &release, bool strict, bool check = false);
/// show: every element that holds a value, in document order.
int show(const QString &path);

} // namespace XmlCommands
