#pragma once

#include <functional>

class QObject;

/// The system's requests to end the program: SIGTERM (the session ending, a
/// service manager), SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal
/// gone). Each becomes a call on the event loop, so the program closes as
/// its close box would: the close question, then the settings are written.
/// Where the system has no such signals, nothing happens.
namespace QuitSignals {

/// Catches the signals from now on. Call it first in main(): a signal that
/// comes before the event loop runs waits for it.
void catchSignals();

/// Runs `quit` on the event loop of `context` for each signal caught, also
/// one caught before this call.
void onSignal(QObject *context, std::function<void()> quit);

} // namespace QuitSignals
