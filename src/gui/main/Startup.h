#pragma once

#include <functional>
#include <memory>

class QApplication;
class QWidget;

/// The application on the display. When no display can be opened (no
/// variable names one, or no server answers), says so in one French
/// sentence on the standard error and ends the process with status 1,
/// where Qt itself would abort with a backtrace.
std::unique_ptr<QApplication> openDisplay(int &argc, char **argv);

/// Title "Kivro", Qt's own French texts for the standard dialogs, and the
/// wheel kept from boxes without the focus (WheelGuard).
void prepareApplication(QApplication &app);

/// The program's icon, for every window and the window manager.
void setProgramIcon();

/// Runs `step` once `window` has shown its first frame: what the window
/// does not need to appear waits until it has.
void afterFirstFrame(QWidget &window, std::function<void()> step);
