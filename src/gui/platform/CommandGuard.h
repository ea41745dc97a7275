#pragma once

#include "core/text/KivroError.h"
#include "gui/platform/Platform.h"

#include <QObject>

#include <utility>

/// Runs one user command; a KivroError stops it and shows its message in the
/// error box. Qt is not exception-safe across signals, so every command
/// handler runs through here.
template <typename F> void runGuarded(Platform &platform, QWidget *parent, F &&command)
{
    try {
        std::forward<F>(command)();
    } catch (const KivroError &e) {
        platform.error(parent, e.message());
    }
}

/// Connects a signal to a command that runs inside the error guard.
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection connectCommand(Sender *sender, Signal signal, Platform &platform, QWidget *parent, F command)
{
    return QObject::connect(sender, signal, parent, [&platform, parent, command = std::move(command)] {
        runGuarded(platform, parent, command);
    });
}
