#pragma once

#include "core/format/PadSchema.h"

#include <span>

/// The rows the schema is made of: the children of each block of the
/// format, in order, for the families a row holds for.
namespace PadSchemaTable {

constexpr unsigned kV1 = 1, kV2 = 2, kV4 = 4, kAll = kV1 | kV2 | kV4;

struct Block {
    unsigned families;    ///< the kV* bits of the families the row holds for
    const char *parent;   ///< from the root; "*" stands for any language block
    const char *children; ///< separated by spaces: "~Name" a legacy element, "+Name" an extension block
    PadSchema::Origin origin = PadSchema::Origin::Standard; ///< what the unmarked children are
};

/// Every row; the children of a block in one family are those of its rows
/// for that family, in the table's order.
std::span<const Block> blocks();

/// The parent whose children are, besides its row's, every language name of
/// the format: the language blocks.
inline constexpr const char *kLanguageBlocks = "XML_DIZ_INFO/Program_Descriptions";

} // namespace PadSchemaTable
