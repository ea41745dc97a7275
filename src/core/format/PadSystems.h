#pragma once

#include "core/format/PadFormat.h"

#include <QString>
#include <QStringList>
#include <QStringView>

/// The operating systems of Program_OS_Support, per version, as the
/// supported-systems dialog offers them.
namespace PadSystems {

/// The systems a document of `version` may name, in the order of the
/// format's list: the dialog's boxes, and the order it writes them in.
const QStringList &systems(PadVersion version);

/// A Program_OS_Support value split as the format's check splits it: at
/// commas, then each part, trimmed, into the longest listed names at its
/// place, each followed by a space or the part's end; case counts.
struct Reading {
    QStringList listed; ///< the names of systems(version) it holds, in its order
    /// The parts that are not listed names only, trimmed, in their order:
    /// kept whole, so "Mac OS X 10.1" stays one name where it is not listed.
    QStringList others;
};
Reading read(QStringView value, PadVersion version);

} // namespace PadSystems
