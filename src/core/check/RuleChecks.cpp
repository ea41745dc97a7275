#include "core/check/RuleChecks.h"

#include "core/check/RuleMessages.h"
#include "core/format/PadValueLists.h"
#include "core/text/TextFile.h"

#include <QRegularExpression>

#include <cmath>
#include <utility>

using namespace RuleMessages;

namespace {

const char *const kMonths[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                               "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

/// A number written with a comma, a unit or a currency, as the bare number the format wants.
QString bareNumber(const QString &value, bool twoDecimals)
{
    static const QRegularExpression units(QStringLiteral("[\\s\\x{a0}$€£]|[A-Za-z]+"));
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+)?$"));
    QString text = value;
    text.remove(units);
    if (text.contains(u',') && text.contains(u'.'))
        text.remove(u',');
    text.replace(u',', u'.');
    if (!number.match(text).hasMatch())
        return {};
    if (twoDecimals && text.contains(u'.'))
        return QString::number(text.toDouble(), 'f', 2);
    return text;
}

/// The release or expiry date of a rule on its day field, when all three parts are well formed.
std::optional<QDate> dateOf(const RuleInput &in)
{
    const QString day = in.value, month = related(in, 0), year = related(in, 1);
    if (!matches("(0[1-9]|[12][0-9]|3[01])", day) || !matches("(0[1-9]|1[0-2])", month) ||
        !matches("(19|20|21)[0-9]{2}", year))
        return std::nullopt;
    return QDate(year.toInt(), month.toInt(), day.toInt());
}

bool isHttps(const QString &value) { return value.startsWith(QLatin1StringView("https://"), Qt::CaseInsensitive); }

/// The address with http:// in place of its https://.
QString asHttp(const QString &value) { return QStringLiteral("http://") + value.mid(8); }

bool isYes(const QString &value) { return value == u"Y" || value == u"y"; }

} // namespace

namespace RuleChecks {

QStringList required(const RuleInput &in)
{
    return in.value.isEmpty() ? one(withExpected(QStringLiteral("vide"), in)) : QStringList();
}

QStringList length(const RuleInput &in)
{
    const qsizetype count = characters(in.value);
    if (in.rule.max > 0 && count > in.rule.max)
        return one(
            QStringLiteral("%1 : %2 caractères ; %3 au plus").arg(excerpt(in.value)).arg(count).arg(in.rule.max));
    if (count > 0 && count < in.rule.min)
        return one(QStringLiteral("%1 : %2 caractère ; %3 au moins").arg(quoted(in.value)).arg(count).arg(in.rule.min));
    return {};
}

QStringList noMarkup(const RuleInput &in)
{
    const qsizetype at = in.value.indexOf(u'<');
    return at < 0 ? QStringList() : one(withExpected(excerpt(in.value, at) + QStringLiteral(" contient « < »"), in));
}

QStringList noTab(const RuleInput &in)
{
    if (in.element == u"Char_Desc_2000" || in.element == u"Distribution_Permissions" || in.element == u"EULA")
        return {};
    const qsizetype at = in.value.indexOf(u'\t');
    return at < 0 ? QStringList()
                  : one(withExpected(excerpt(in.value, at) + QStringLiteral(" contient une tabulation"), in));
}

QStringList singleLine(const RuleInput &in)
{
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    const qsizetype at = in.value.indexOf(lineEnd);
    return at < 0 ? QStringList()
                  : one(withExpected(excerpt(in.value, at) + QStringLiteral(" contient un saut de ligne"), in));
}

QStringList allowedChars(const RuleInput &in)
{
    for (qsizetype i = 0; i < in.value.size(); ++i) {
        const qsizetype size = in.value[i].isHighSurrogate() && i + 1 < in.value.size() ? 2 : 1;
        const QString character = in.value.mid(i, size);
        if (!matches(in.rule.pattern, character))
            return one(withExpected(
                QStringLiteral("%1 : le caractère %2 n'est pas admis").arg(excerpt(in.value, i), quoted(character)),
                in));
        i += size - 1;
    }
    return {};
}

QStringList pattern(const RuleInput &in)
{
    // Whole up to an address's greatest length: its end is what the format often refuses.
    return in.value.isEmpty() ? QStringList() : one(withExpected(excerpt(in.value, 0, 130), in));
}

QStringList address(const RuleInput &in)
{
    if (in.value.isEmpty())
        return {};
    if (in.context.version() == PadVersion::V3 && isHttps(in.value) && PadFormat::accepts(*in.format, asHttp(in.value)))
        return one(QStringLiteral("%1 : https:// n'est admis qu'à partir de PAD 4.0 ; écrire http://")
                       .arg(excerpt(in.value, 0, 130)));
    return pattern(in);
}

QStringList twoDigits(const RuleInput &in)
{
    if (in.value.isEmpty())
        return {};
    const int n = in.value.toInt();
    const bool digitsOnly = matches("[0-9]+", in.value);
    if (in.value.size() == 2 && digitsOnly && n >= in.rule.min && n <= in.rule.max)
        return {};
    QString message = withExpected(quoted(in.value), in);
    if (digitsOnly && n >= in.rule.min && n <= in.rule.max)
        message += QStringLiteral(" : %1").arg(n, 2, 10, QChar(u'0'));
    else if (in.rule.related && digitsOnly && n > 12 && n <= 31 && related(in, 0).toInt() <= 12)
        message += QStringLiteral(" (jour et mois inversés ?)");
    return one(message);
}

QStringList money(const RuleInput &in)
{
    if (in.value.isEmpty())
        return {};
    const QString bare = bareNumber(in.value, true);
    return one(withExpected(quoted(in.value), in) + (bare.isEmpty() ? QString() : QStringLiteral(" : ") + bare));
}

QStringList byteCount(const RuleInput &in)
{
    if (in.value.isEmpty())
        return {};
    static const QRegularExpression separators(QStringLiteral("[\\s\\x{a0}.,']"));
    QString digits = in.value;
    digits.remove(separators);
    const bool fixable = matches("[0-9]{3,16}", digits);
    return one(withExpected(quoted(in.value), in) + (fixable ? QStringLiteral(" : ") + digits : QString()));
}

QStringList decimalSize(const RuleInput &in)
{
    if (in.value.isEmpty())
        return {};
    const QString bare = bareNumber(in.value, false);
    return one(withExpected(quoted(in.value), in) + (bare.isEmpty() ? QString() : QStringLiteral(" : ") + bare));
}

QStringList recommended(const RuleInput &in) { return required(in); }

QStringList latin1(const RuleInput &in)
{
    // Most values are Latin-1 whole: a block at a time, without a branch a character.
    const ushort *units = in.value.utf16();
    const qsizetype length = in.value.size();
    qsizetype first = 0;
    for (; first + 32 <= length; first += 32) {
        ushort high = 0;
        for (int k = 0; k < 32; ++k)
            high |= units[first + k] & 0xFF00;
        if (high)
            break;
    }
    QStringList found;
    for (qsizetype i = first; i < in.value.size() && found.size() < 3; ++i) {
        if (in.value[i].unicode() <= 0xFF)
            continue;
        const qsizetype size = in.value[i].isHighSurrogate() && i + 1 < in.value.size() ? 2 : 1;
        const QString character = QStringLiteral("« %1 »").arg(in.value.mid(i, size));
        if (!found.contains(character))
            found << character;
        i += size - 1;
    }
    if (found.isEmpty())
        return {};
    return one(withExpected(found.join(QStringLiteral(", ")) +
                                (found.size() > 1 ? QStringLiteral(" ne sont pas des caractères Latin-1")
                                                  : QStringLiteral(" n'est pas un caractère Latin-1")),
                            in));
}

QStringList calendarDate(const RuleInput &in)
{
    const std::optional<QDate> date = dateOf(in);
    if (!date || date->isValid())
        return {};
    const int month = related(in, 0).toInt();
    return one(QStringLiteral("%1 n'existe pas en %2 %3")
                   .arg(quoted(in.value), QString::fromUtf8(kMonths[month - 1]), related(in, 1)));
}

QStringList pastDate(const RuleInput &in)
{
    const std::optional<QDate> date = dateOf(in);
    const QDate today = in.context.today();
    if (!date || !date->isValid() || *date <= today)
        return {};
    return one(withExpected(
        QStringLiteral("« %1 » est dans le futur (nous sommes le %2)")
            .arg(date->toString(QStringLiteral("dd/MM/yyyy")), today.toString(QStringLiteral("dd/MM/yyyy"))),
        in));
}

QStringList completeDate(const RuleInput &in)
{
    if (!isYes(related(in, 2)))
        return {};
    const QString month = related(in, 0), year = related(in, 1);
    const int filled = int(!in.value.isEmpty()) + int(!month.isEmpty()) + int(!year.isEmpty());
    if (filled == 0 || filled == 3)
        return {};
    return one(withExpected(QStringLiteral("date incomplète : jour %1, mois %2, année %3")
                                .arg(quoted(in.value), quoted(month), quoted(year)),
                            in));
}

QStringList sizeAgrees(const RuleInput &in)
{
    const QString bytes = related(in, 0);
    if (!matches("[0-9]{3,16}", bytes) || !matches("[0-9]{1,12}(\\.[0-9]{1,6})?", in.value))
        return {};
    const qsizetype dot = in.value.indexOf(u'.');
    const int decimals = dot < 0 ? 0 : int(in.value.size() - dot - 1);
    const long double scale = std::pow(10.0L, decimals);
    const long double exact = bytes.toDouble() / std::pow(1024.0L, in.rule.min);
    const long double given = std::round(in.value.toDouble() * scale);
    // Rounded or cut at the decimals written: both are what sizes are written as.
    if (given == std::floor(exact * scale) || given == std::ceil(exact * scale))
        return {};
    const int shownDecimals = in.rule.min == 1 ? decimals : 2;
    return one(withExpected(QStringLiteral("%1 ne correspond pas à %2 octets : %3 attendu")
                                .arg(quoted(in.value), bytes, QString::number(double(exact), 'f', shownDecimals)),
                            in));
}

QStringList httpsForOlderSites(const RuleInput &in)
{
    if (in.context.version() != PadVersion::V4 || !in.format || !isHttps(in.value))
        return {};
    const FormatField *older = PadFormat::find(QString::fromLatin1(in.format->path), PadVersion::V3);
    if (!older || PadFormat::accepts(*older, in.value) || !PadFormat::accepts(*older, asHttp(in.value)))
        return {};
    return one(withExpected(excerpt(in.value, 0, 130), in));
}

QStringList noSpaces(const RuleInput &in)
{
    qsizetype at = in.value.indexOf(u' ');
    if (at < 0)
        at = in.value.indexOf(QLatin1StringView("%20"));
    return at < 0 ? QStringList()
                  : one(withExpected(excerpt(in.value, at) + QStringLiteral(" contient un espace"), in));
}

QStringList keywordsEnd(const RuleInput &in)
{
    const QString &text = in.value;
    if (text.isEmpty() || (!text.endsWith(u',') && !text.endsWith(u'.') && !text.endsWith(u';')))
        return {};
    return one(
        withExpected(QStringLiteral("%1 se termine par « %2 »").arg(excerpt(text, text.size()), text.right(1)), in));
}

QStringList nameWithoutVersion(const RuleInput &in)
{
    static const QRegularExpression anyVersion(QStringLiteral("(?<=\\s)[vV]?[0-9]+(\\.[0-9]+)+\\s*$"));
    // The expressions of the versions looked for, kept: a sheet is checked again and again, a catalogue of files
    // repeats a few versions. A few hundred at most, then made afresh.
    thread_local QHash<QString, QRegularExpression> written;
    const QString version = related(in, 0);
    QRegularExpressionMatch found;
    if (!version.isEmpty()) {
        auto expression = written.constFind(version);
        if (expression == written.cend()) {
            if (written.size() > 256)
                written.clear();
            expression = written.insert(version, QRegularExpression(QStringLiteral("(?<![0-9A-Za-z.])[vV]?\\.? ?") +
                                                                    QRegularExpression::escape(version) +
                                                                    QStringLiteral("(?![0-9])")));
        }
        found = expression->match(in.value);
    }
    if (!found.hasMatch())
        found = anyVersion.match(in.value);
    if (!found.hasMatch())
        return {};
    return one(withExpected(
        QStringLiteral("%1 contient la version %2").arg(quoted(in.value), quoted(trimText(found.captured()))), in));
}

QStringList nameStart(const RuleInput &in)
{
    if (in.value.isEmpty() || (!in.value.front().isDigit() && in.value.front() != u'!'))
        return {};
    return one(withExpected(QStringLiteral("%1 commence par « %2 »").arg(quoted(in.value), in.value.left(1)), in));
}

QStringList costForType(const RuleInput &in)
{
    const QString type = related(in, 0);
    if (!in.value.isEmpty() || !PadValueLists::isSold(type))
        return {};
    return one(withExpected(QStringLiteral("vide alors que le type est %1").arg(quoted(type)), in));
}

QStringList filledWhenOther(const RuleInput &in)
{
    const QString other = related(in, 0);
    if (!in.value.isEmpty() || other.isEmpty())
        return {};
    return one(
        withExpected(QStringLiteral("vide alors que « %1 » vaut %2").arg(relatedLabel(in, 0), quoted(other)), in));
}

QStringList expiryBasis(const RuleInput &in)
{
    if (!isYes(related(in, 0)) || !in.value.isEmpty() || !related(in, 1).isEmpty())
        return {};
    return one(withExpected(QStringLiteral("nombre et critère vides"), in));
}

} // namespace RuleChecks
