#pragma once

#include <QString>

/// The empty-element form of one line: the first "<E></E>" of the line
/// becomes "<E />" and the rest of the line stays. A line whose first "></"
/// closes no empty element stays as it is.
QString emptyElementForm(const QString &line);
