#pragma once

#include "core/check/PadRules.h"

#include <QString>
#include <QStringList>
#include <QStringView>

/// The pieces of the checks' French messages.
namespace RuleMessages {

/// Characters as a person counts them: a pair of surrogates is one.
qsizetype characters(QStringView text);
/// A value between « »: line ends and tabs made visible.
QString quoted(QStringView text);
/// The value's beginning, or its part around `at`, short enough for a message, between « ».
QString excerpt(QStringView value, qsizetype at = 0, qsizetype width = 60);
/// "problem ; what the row expects".
QString withExpected(const QString &problem, const RuleInput &in);
/// A list of one message.
QStringList one(const QString &message);

/// Whether the whole value matches the expression (compiled once per pattern).
bool matches(const char *pattern, const QString &value);

/// The value of the row's `related` control number `index`, and its label.
QString related(const RuleInput &in, int index);
QString relatedLabel(const RuleInput &in, int index);

} // namespace RuleMessages
