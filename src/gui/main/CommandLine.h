#pragma once

#include <QStringList>

#include <optional>

/// The command line of `kivro`: the files to open, --help and --version.
namespace CommandLine {

/// Answers --help or --version on standard output when the arguments ask
/// for either: the status to end with then, else nothing. It needs no
/// display, so it runs before one is opened; Qt's own options (-style ...)
/// are not known yet and count for nothing here.
std::optional<int> answer(const QStringList &arguments);

/// The files the arguments name, once Qt has taken its own options away. An
/// unknown option is told on standard error, and nothing is returned: the
/// program ends with status 2.
std::optional<QStringList> files(const QStringList &arguments);

/// The French help text.
QString helpText();

} // namespace CommandLine
