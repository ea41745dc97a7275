#pragma once

#include "cli/PadFiles.h"
#include "core/check/PadRules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Arguments;

/// check --online: what the web addresses of the files checked answer.
namespace OnlineCheck {

/// The options check takes for it: --timeout S.
QStringList valuedOptions();
/// --online.
QString flag();

/// The document whose addresses are asked: a PAD XML file's bytes, or the
/// document written of a .pml or .cml file's text.
QByteArray documentOf(const QString &path, InputKind kind, const QString &text);

/// Asks every address of the documents, each once, and gives each
/// document's findings in the files' order. Nothing without --online (an
/// empty list); --timeout without it is a usage CommandError, as is a
/// timeout that is not a number of seconds above zero.
QList<QList<Finding>> findings(const Arguments &arguments, const QList<QByteArray> &documents);

} // namespace OnlineCheck
