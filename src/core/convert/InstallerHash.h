#pragma once

#include <QString>

/// The digest catalogs ask of the file they install.
namespace InstallerHash {

/// The SHA-256 of the file's bytes, 64 hexadecimal digits in lower case, read
/// a block at a time. Throws KivroError when it cannot be read.
QString sha256(const QString &path);

} // namespace InstallerHash
