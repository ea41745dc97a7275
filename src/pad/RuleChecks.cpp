#include "pad/RuleChecks.h"

#include "pad/PadDocument.h"
#include "pad/PadValueLists.h"
#include "platform/TextFile.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace {

const char *const kMonths[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                               "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

/// Characters as a person counts them: a pair of surrogates is one.
qsizetype characters(QStringView text)
{
    qsizetype count = 0;
    for (const QChar c : text)
        count += c.isLowSurrogate() ? 0 : 1;
    return count;
}

/// A value as shown between « »: line ends and tabs made visible, long values cut.
QString shown(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        if (text[i] == u'\r' || text[i] == u'\n')
            out += u'↵';
        else if (text[i] == u'\t')
            out += u'⇥';
        else
            out += text[i];
    }
    return out;
}

QString quoted(QStringView text) { return QStringLiteral("« %1 »").arg(shown(text)); }

/// The value's beginning, or its part around `at`, short enough for a message.
QString excerpt(QStringView value, qsizetype at = 0, qsizetype kWidth = 60)
{
    if (value.size() <= kWidth)
        return quoted(value);
    qsizetype start = std::max<qsizetype>(0, at - kWidth / 2);
    start = std::min(start, value.size() - kWidth);
    if (start > 0 && value[start].isLowSurrogate())
        --start;
    qsizetype end = start + kWidth;
    if (end < value.size() && value[end].isLowSurrogate())
        ++end;
    return QStringLiteral("« %1%2%3 »")
        .arg(start > 0 ? QStringLiteral("…") : QString(), shown(value.mid(start, end - start)),
             end < value.size() ? QStringLiteral("…") : QString());
}

const QRegularExpression &regex(const char *pattern)
{
    // One compiled expression per row's pattern; checks run on one thread at a time per cache.
    thread_local QHash<const char *, QRegularExpression> cache;
    auto found = cache.find(pattern);
    if (found == cache.end())
        found =
            cache.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern))));
    return *found;
}

bool matches(const char *pattern, const QString &value) { return regex(pattern).match(value).hasMatch(); }

QStringList relatedFields(const RuleDef &rule) { return QString::fromLatin1(rule.related).split(u'|'); }

QString related(const RuleInput &in, int index)
{
    const QByteArray name = relatedFields(in.rule).at(index).toLatin1();
    return PadRules::fieldValue(in.document, *FieldTable::find(name.constData()));
}

QString relatedLabel(const RuleInput &in, int index)
{
    const QByteArray name = relatedFields(in.rule).at(index).toLatin1();
    const FieldDef &field = *FieldTable::find(name.constData());
    return QString::fromUtf8(field.accessibleName ? field.accessibleName : field.label);
}

QStringList one(const QString &message) { return {message}; }

QString withExpected(const QString &problem, const RuleInput &in)
{
    return problem + QStringLiteral(" ; ") + QString::fromUtf8(in.rule.expected);
}

/// One message for each unknown name, with the names nearest to it, up to a
/// few; one message tells how many more there are. A list of thousands
/// helps no one, and finding the nearest names of each would take longer
/// than reading the file.
template <typename Explain>
QStringList explained(const QList<QStringView> &unknown, const RuleInput &in, Explain explain, const QString &rest)
{
    constexpr qsizetype kExplained = 10;
    const qsizetype shown = unknown.size() <= kExplained + 1 ? unknown.size() : kExplained;
    QStringList messages;
    for (qsizetype i = 0; i < shown; ++i)
        messages << withExpected(explain(unknown.at(i)), in);
    if (shown < unknown.size())
        messages << withExpected(rest.arg(unknown.size() - shown), in);
    return messages;
}

/// A number written with a comma, a unit or a currency, as the bare number the format wants.
QString bareNumber(const QString &value, bool twoDecimals)
{
    QString text = value;
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{a0}$€£]|[A-Za-z]+")));
    if (text.contains(u',') && text.contains(u'.'))
        text.remove(u',');
    text.replace(u',', u'.');
    if (!QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)?$")).match(text).hasMatch())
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

} // namespace

namespace RuleChecks {

QStringList required(const RuleInput &in)
{
    return trimText(in.value).isEmpty() ? one(withExpected(QStringLiteral("vide"), in)) : QStringList();
}

QStringList recommended(const RuleInput &in) { return required(in); }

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
    const QLatin1StringView element(in.field.element);
    if (element == QLatin1StringView("Char_Desc_2000") || element == QLatin1StringView("Distribution_Permissions") ||
        element == QLatin1StringView("EULA"))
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

QStringList latin1(const RuleInput &in)
{
    QStringList found;
    for (qsizetype i = 0; i < in.value.size() && found.size() < 3; ++i) {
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

QStringList pattern(const RuleInput &in)
{
    // Whole up to an address's greatest length: its end is what the pattern often refuses.
    return in.value.isEmpty() || matches(in.rule.pattern, in.value) ? QStringList()
                                                                    : one(withExpected(excerpt(in.value, 0, 130), in));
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

QStringList listed(const RuleInput &in)
{
    const auto list = in.rule.list();
    if (in.value.isEmpty() || PadValueLists::contains(list, in.value))
        return {};
    for (const char *item : list) {
        if (QString::compare(QLatin1StringView(item), in.value, Qt::CaseInsensitive) == 0)
            return one(
                QStringLiteral("%1 ; écrire « %2 », la casse compte").arg(quoted(in.value), QLatin1StringView(item)));
    }
    const QString nearest = PadValueLists::nearest(list, in.value, 1).constFirst();
    QStringList values;
    for (const char *item : list)
        values << QString::fromLatin1(item);
    const QString choices = list.size() <= 12 ? QStringLiteral("valeurs : ") + values.join(QStringLiteral(", "))
                                              : QString::fromUtf8(in.rule.expected);
    return one(QStringLiteral("%1 n'est pas dans la liste ; la plus proche : « %2 » (%3)")
                   .arg(excerpt(in.value), nearest, choices));
}

QStringList languagesKnown(const RuleInput &in)
{
    const QStringList ticked = in.document.tickedLanguages();
    QList<QStringView> unknown;
    for (const QString &name : ticked) {
        if (!PadValueLists::contains(PadValueLists::languages(), name))
            unknown << name;
    }
    return explained(
        unknown, in,
        [](QStringView name) {
            return QStringLiteral("%1 n'est pas un nom de langue PAD ; les plus proches : %2")
                .arg(excerpt(name),
                     PadValueLists::nearest(PadValueLists::languages(), name).join(QStringLiteral(", ")));
        },
        QStringLiteral("%1 autres noms ne sont pas des noms de langue PAD"));
}

QStringList operatingSystemsKnown(const RuleInput &in)
{
    return explained(
        PadValueLists::unknownOperatingSystems(in.value), in,
        [](QStringView name) {
            return QStringLiteral("%1 n'est dans aucune liste de systèmes PAD ; les plus proches : %2")
                .arg(excerpt(name),
                     PadValueLists::nearest(PadValueLists::operatingSystems(), name).join(QStringLiteral(", ")));
        },
        QStringLiteral("%1 autres noms ne sont dans aucune liste de systèmes PAD"));
}

QStringList twoDigits(const RuleInput &in)
{
    if (in.value.isEmpty())
        return {};
    bool number = false;
    const int n = in.value.toInt(&number);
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
    if (!date || !date->isValid() || *date <= in.today)
        return {};
    return one(withExpected(
        QStringLiteral("« %1 » est dans le futur (nous sommes le %2)")
            .arg(date->toString(QStringLiteral("dd/MM/yyyy")), in.today.toString(QStringLiteral("dd/MM/yyyy"))),
        in));
}

QStringList completeDate(const RuleInput &in)
{
    if (related(in, 2) != u"Y")
        return {};
    const QString month = related(in, 0), year = related(in, 1);
    const int filled = int(!in.value.isEmpty()) + int(!month.isEmpty()) + int(!year.isEmpty());
    if (filled == 0 || filled == 3)
        return {};
    return one(withExpected(QStringLiteral("date incomplète : jour %1, mois %2, année %3")
                                .arg(quoted(in.value), quoted(month), quoted(year)),
                            in));
}

QStringList money(const RuleInput &in)
{
    if (in.value.isEmpty() || matches(in.rule.pattern, in.value))
        return {};
    const QString bare = bareNumber(in.value, true);
    return one(withExpected(quoted(in.value), in) + (bare.isEmpty() ? QString() : QStringLiteral(" : ") + bare));
}

QStringList byteCount(const RuleInput &in)
{
    if (in.value.isEmpty() || matches(in.rule.pattern, in.value))
        return {};
    QString digits = in.value;
    digits.remove(QRegularExpression(QStringLiteral("[\\s\\x{a0}.,']")));
    const bool fixable = matches("[0-9]{3,16}", digits);
    return one(withExpected(quoted(in.value), in) + (fixable ? QStringLiteral(" : ") + digits : QString()));
}

QStringList decimalSize(const RuleInput &in)
{
    if (in.value.isEmpty() || matches(in.rule.pattern, in.value))
        return {};
    const QString bare = bareNumber(in.value, false);
    return one(withExpected(quoted(in.value), in) + (bare.isEmpty() ? QString() : QStringLiteral(" : ") + bare));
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

QStringList httpOnly(const RuleInput &in)
{
    return in.value.startsWith(QLatin1StringView("https://"), Qt::CaseInsensitive)
               ? one(withExpected(excerpt(in.value, 0, 130), in))
               : QStringList();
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
    const QString text = trimText(in.value);
    if (text.isEmpty() || (!text.endsWith(u',') && !text.endsWith(u'.') && !text.endsWith(u';')))
        return {};
    return one(
        withExpected(QStringLiteral("%1 se termine par « %2 »").arg(excerpt(text, text.size()), text.right(1)), in));
}

QStringList nameWithoutVersion(const RuleInput &in)
{
    const QString version = trimText(related(in, 0));
    QRegularExpressionMatch found;
    if (!version.isEmpty()) {
        found = QRegularExpression(QStringLiteral("(?<![0-9A-Za-z.])[vV]?\\.? ?") +
                                   QRegularExpression::escape(version) + QStringLiteral("(?![0-9])"))
                    .match(in.value);
    }
    if (!found.hasMatch())
        found = QRegularExpression(QStringLiteral("(?<=\\s)[vV]?[0-9]+(\\.[0-9]+)+\\s*$")).match(in.value);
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
    if (!in.value.isEmpty() || (type != u"Shareware" && type != u"Commercial" && type != u"Data Only"))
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
    if (related(in, 0) != u"Y" || !in.value.isEmpty() || in.document.criterion >= 0)
        return {};
    return one(withExpected(QStringLiteral("nombre et critère vides"), in));
}

} // namespace RuleChecks
