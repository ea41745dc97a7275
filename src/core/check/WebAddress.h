#pragma once

#include <QString>

#include <optional>

/// What a link check may hand to the desktop.
namespace WebAddress {

/// The address to open for a field's text: the text itself when it is an
/// http, https or ftp address, "http://" and the text when it starts like a
/// host name ("www.example.com/x"), nullopt for anything else (local paths,
/// "file:", program names, empty text), which must not reach the desktop.
/// Spaces and control characters around the text are not part of it.
std::optional<QString> forLinkCheck(const QString &text);

} // namespace WebAddress
