#pragma once

#include "core/format/PadSchema.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

/// The three PAD versions Kivro writes, and how a value of one is said in another.
namespace PadVersionTable {

enum class Target { V115, V311, V40 };

/// "1.15", "3.11", "4.0".
QString versionText(Target target);
/// The target a --pad-version argument names ("1.15", "3.11", "4.0", "4"); none for another.
std::optional<Target> targetOf(QStringView text);
/// Where the target puts its elements.
PadSchema::Family familyOf(Target target);

/// A value said in the target version, and what could not be said as it was:
/// one French line per value changed for want of an equal or left as it was.
struct Mapped {
    QString value;
    QStringList notes;
};

/// Program_OS_Support from a document of `from` into the target's list:
/// renamed where the target names the same system otherwise, the nearest
/// system of the target where it has none (said in a note), names that no
/// version knows left as they are (said too). Separated by commas. The names
/// of either version are read as names, whatever `from` is: files mix them.
Mapped systems(const QString &value, PadSchema::Family from, Target to);
/// Program_Language: each name the target spells otherwise, in its spelling.
Mapped languages(const QString &value, Target to);
/// The 2.0 and later Program_Category_Class that stands for a 1.x
/// Program_Specific_Category; a note when it only comes near.
Mapped categoryClass(const QString &specificCategory);
/// The 1.x Program_Specific_Category a Program_Category_Class falls under.
Mapped specificCategory(const QString &categoryClass);

} // namespace PadVersionTable
