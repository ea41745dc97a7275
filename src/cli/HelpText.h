#pragma once

#include <QString>

#include <optional>

/// The French help of kivro-pad, on the program or on one command.
namespace HelpText {

/// The program's help: every command, the options, the rules every command follows.
QString program();
/// The help of one command ("check"), nothing for a name that is none.
std::optional<QString> command(const QString &name);

} // namespace HelpText
