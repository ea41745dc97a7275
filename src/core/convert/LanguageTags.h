#pragma once

#include <QString>
#include <QStringView>

#include <optional>

/// The BCP-47 tags of the format's language names, as catalogs name a
/// description's language.
namespace LanguageTags {

/// The tag of a language name of the format (Program_Language, a
/// description block's name): "German" gives "de", "ChineseSimplified"
/// "zh-Hans"; case is ignored. Nothing for "Other" or a name the format lacks.
std::optional<QString> tagOf(QStringView name);

} // namespace LanguageTags
