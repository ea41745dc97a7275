#pragma once

#include <QString>

class Platform;
class QWidget;

/// True when nothing exists at the path, or the user answers OK to
/// "Ce fichier existe déjà, le remplacer ?".
bool mayReplace(Platform &platform, QWidget *parent, const QString &path);
