#pragma once

class QApplication;

/// False, after saying so in one sentence on the standard error, when no
/// graphical display can be reached.
bool displayAvailable();

/// Title "Kivro", icon and Qt's own French texts for the standard dialogs.
void prepareApplication(QApplication &app);
