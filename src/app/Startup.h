#pragma once

#include <functional>

class QApplication;
class QWidget;

/// False, after saying so in one sentence on the standard error, when no
/// graphical display can be reached.
bool displayAvailable();

/// Title "Kivro" and Qt's own French texts for the standard dialogs.
void prepareApplication(QApplication &app);

/// The program's icon, for every window and the window manager.
void setProgramIcon();

/// Runs `step` once `window` has shown its first frame: what the window
/// does not need to appear waits until it has.
void afterFirstFrame(QWidget &window, std::function<void()> step);
