#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "core/format/PadSections.h"
#include "core/legacy/TagIndex.h"

class PadDocument;
class PadValueSource;
struct LanguageItem;

/// The value of the first element `tag` of the text, or of the first one
/// inside the first element `parent` when `parent` is given (both as opening
/// tags, "<Keywords>" and "<French>"): the text up to the next "</", trimmed
/// and decoded once. Empty when the element is absent.
QString Contenu(const TagIndex &text, QStringView tag, QStringView parent = {});
/// The same on a text indexed for this one lookup.
QString Contenu(QStringView text, QStringView tag, QStringView parent = {});

/// A memo's lines tidied after a multi-line value: every line but the first
/// is trimmed and, when something is left, ends with one space.
QStringList Formate(QStringList lines);

/// The PAD XML readers: each sets the fields of its section from a text.
/// Every field of the section is set, to empty when its element is absent;
/// rows written only when a check box is ticked are read only when their
/// first element has a value, which then ticks the box, and otherwise keep
/// their values.
namespace Pad {

/// Ticks the languages a Program_Language value names (its items split at
/// commas and trimmed, compared in any case) and unticks the others; a named
/// language the list lacks joins it, ticked, so that reading loses none.
void tickLanguages(QList<LanguageItem> &languages, const QString &value);

/// The encoding a line's "encoding=" names, with its quotes; `current` when no line names one.
QString LitCodage(const QStringList &lines, const QString &current);

/// The publisher part, of a PAD document unless the form says it is a publisher file's.
void LitOnglet1(PadDocument &document, const TagIndex &text, SectionForm form = SectionForm::Document);
void LitOnglet2(PadDocument &document, const TagIndex &text); ///< program information
void LitOnglet3(PadDocument &document, const TagIndex &text); ///< descriptions
/// The blocks of Program_Descriptions of the languages beyond French and
/// English, in the text's order, into `otherDescriptions` (LitOnglet3 reads them too).
void readOtherDescriptions(PadDocument &document, const TagIndex &text);
void LitOnglet4(PadDocument &document, const TagIndex &text); ///< web addresses
void LitOnglet5(PadDocument &document, const TagIndex &text); ///< permissions
void LitOnglet6(PadDocument &document, const TagIndex &text); ///< associations
/// The extension lines: cuts `lines` to the text the extension reader keeps
/// and sets `Memo9` to its lines that are not blank.
void LitOnglet7(PadDocument &document, QStringList &lines);

/// The publisher part from a publisher file's lines (LitOnglet1 in the files' form).
void readPublisherPart(PadDocument &document, const QStringList &lines);
/// The program part from a file's lines (LitOnglet2 to LitOnglet7; the
/// extension reader cuts the lines, so it runs last).
void readProgramPart(PadDocument &document, QStringList &lines);
/// Every section of a whole document: LitOnglet1 to LitOnglet7, the text indexed once.
void readAll(PadDocument &document, QStringList &lines);

/// A PAD file's bytes read into `document` as the import reads them: LitCodage, then readAll.
void importBytes(PadDocument &document, const QByteArray &bytes);
/// The same on the file's text, decoded already: one pass over it, no copy of it line by line.
void importText(PadDocument &document, const QString &text);

/// LitOnglet1 to LitOnglet6, in a document's form, on the values of any
/// source (the literal tags, or an open PAD XML file's XML reading).
void readFields(PadDocument &document, const PadValueSource &values);
/// What a document's text holds besides its fields' elements: the encoding
/// it names (as LitCodage reads it) and its extension lines (LitOnglet7).
void readOutsideFields(PadDocument &document, const QString &text);

} // namespace Pad
