#pragma once

#include <QStringView>

struct FieldDef;

/// Where the section readers (LitOnglet1 to LitOnglet6) find each field's
/// text: the literal tags of a .pml/.cml text or an import, or the XML
/// reading of an open PAD XML file. The readers keep the mapping and the
/// conversions (list items, check boxes, languages, memo lines) in one place.
class PadValueSource {
public:
    virtual ~PadValueSource() = default;

    /// The text of the field's element, trimmed; a null view when the source
    /// has none. It stays valid as long as the source does.
    virtual QStringView text(const FieldDef &field) const = 0;
    /// Whether the texts still hold the format's entities, to decode (the
    /// literal tags), rather than values XML read already.
    virtual bool holdsEntities() const = 0;
};
