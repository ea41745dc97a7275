#pragma once

#include <memory>

class QApplication;

/// The application on the display. When no display can be opened (no
/// variable names one, or no server answers), says so in one French
/// sentence on the standard error and ends the process with status 1,
/// where Qt itself would abort with a backtrace.
std::unique_ptr<QApplication> openDisplay(int &argc, char **argv);

/// Title "Kivro", icon and Qt's own French texts for the standard dialogs.
void prepareApplication(QApplication &app);
