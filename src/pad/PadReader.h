#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "pad/TagIndex.h"

class TZuzuva;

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

/// The text the extension reader keeps of a document: what follows
/// "</Permissions>" and precedes "</XML_DIZ_INFO>", without the association
/// blocks. A block opened and never closed is cut to the end of the text.
QString extensionText(const QString &document);

/// Runs LitOnglet2 to LitOnglet7 on the sheet's working lines: the program
/// part is set from them. The extension reader cuts the lines, so it runs last.
void readProgramSections(TZuzuva &sheet);

/// Runs LitOnglet1 to LitOnglet7 on the sheet's working lines: every field
/// of the sheet, publisher and program parts, is set from them.
void readAllSections(TZuzuva &sheet);
