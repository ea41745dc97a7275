#pragma once

#include "pad/PadRules.h"

/// The checks the rule table names. Each reads its row's parameters.
namespace RuleChecks {

QStringList required(const RuleInput &in);     ///< not empty
QStringList recommended(const RuleInput &in);  ///< not empty, as sites ask
QStringList length(const RuleInput &in);       ///< min..max characters when not empty
QStringList noMarkup(const RuleInput &in);     ///< no '<'
QStringList noTab(const RuleInput &in);        ///< no tab, but where the format allows one
QStringList singleLine(const RuleInput &in);   ///< no CR or LF
QStringList latin1(const RuleInput &in);       ///< characters validators keep
QStringList pattern(const RuleInput &in);      ///< matches `pattern` when not empty
QStringList allowedChars(const RuleInput &in); ///< each character matches `pattern`
QStringList listed(const RuleInput &in);       ///< one of `list` when not empty
QStringList languagesKnown(const RuleInput &in);
QStringList operatingSystemsKnown(const RuleInput &in);
QStringList twoDigits(const RuleInput &in);    ///< a day or month, min..max
QStringList calendarDate(const RuleInput &in); ///< day field; `related`: month|year
QStringList pastDate(const RuleInput &in);     ///< day field; `related`: month|year
QStringList completeDate(const RuleInput &in); ///< day field; `related`: month|year|check box
QStringList money(const RuleInput &in);
QStringList byteCount(const RuleInput &in);
QStringList decimalSize(const RuleInput &in); ///< digits and dots, at most `max`
QStringList sizeAgrees(const RuleInput &in);  ///< `related`: bytes field; `min`: the divisor's power of 1024
QStringList httpOnly(const RuleInput &in);
QStringList noSpaces(const RuleInput &in);
QStringList keywordsEnd(const RuleInput &in);
QStringList nameWithoutVersion(const RuleInput &in); ///< `related`: version field
QStringList nameStart(const RuleInput &in);
QStringList costForType(const RuleInput &in);     ///< `related`: type field
QStringList filledWhenOther(const RuleInput &in); ///< `related`: the field that asks for this one
QStringList expiryBasis(const RuleInput &in);     ///< `related`: check box

} // namespace RuleChecks
