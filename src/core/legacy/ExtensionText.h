#pragma once

#include <QString>

/// The text the extension reader keeps of a document: what follows
/// "</Permissions>" and precedes "</XML_DIZ_INFO>", without the association
/// blocks (a block opened and never closed is cut to the end of the text),
/// without any element the writer writes itself standing outside the user's
/// own elements, nor an XML declaration. Nothing when "</Permissions>" is
/// absent: the text is then no document the writer made, and pasting it
/// inside the written document would repeat it.
QString extensionText(const QString &document);
