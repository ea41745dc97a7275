#pragma once

#include "core/check/PadRules.h"

/// The checks the rule table names. Each reads its row's parameters.
namespace RuleChecks {

// Why the format's expression rejects a field: rows of severity Error.
QStringList required(const RuleInput &in);     ///< not empty
QStringList length(const RuleInput &in);       ///< min..max characters when not empty
QStringList noMarkup(const RuleInput &in);     ///< no '<'
QStringList noTab(const RuleInput &in);        ///< no tab, but where the format allows one
QStringList singleLine(const RuleInput &in);   ///< no CR or LF
QStringList allowedChars(const RuleInput &in); ///< each character matches `pattern`
QStringList pattern(const RuleInput &in);      ///< the value, when not empty, with what the row expects
QStringList address(const RuleInput &in);      ///< a web address the document's version refuses
QStringList twoDigits(const RuleInput &in);    ///< a day or month, min..max
QStringList money(const RuleInput &in);
QStringList byteCount(const RuleInput &in);
QStringList decimalSize(const RuleInput &in); ///< digits and dots
QStringList listed(const RuleInput &in);      ///< one of the format's list, with the nearest names
QStringList oneOf(const RuleInput &in);       ///< one of the format's list, all shown
QStringList languages(const RuleInput &in);   ///< language names of the version, separated by a bare comma
QStringList systems(const RuleInput &in);     ///< system names of the version

// What sites ask beyond the format: rows of severity Warning.
QStringList recommended(const RuleInput &in);        ///< not empty
QStringList latin1(const RuleInput &in);             ///< characters validators keep
QStringList calendarDate(const RuleInput &in);       ///< day field; `related`: month|year
QStringList pastDate(const RuleInput &in);           ///< day field; `related`: month|year
QStringList completeDate(const RuleInput &in);       ///< day field; `related`: month|year|check box
QStringList sizeAgrees(const RuleInput &in);         ///< `related`: bytes field; `min`: the divisor's power of 1024
QStringList httpsForOlderSites(const RuleInput &in); ///< https where only the 4.0 rules take it
QStringList noSpaces(const RuleInput &in);
QStringList keywordsEnd(const RuleInput &in);
QStringList nameWithoutVersion(const RuleInput &in); ///< `related`: version field
QStringList nameStart(const RuleInput &in);
QStringList costForType(const RuleInput &in);     ///< `related`: type field
QStringList filledWhenOther(const RuleInput &in); ///< `related`: the field that asks for this one
QStringList expiryBasis(const RuleInput &in);     ///< `related`: check box|criterion

} // namespace RuleChecks
