// The checks of fields that take names from the format's lists: the lists
// are those of the document's version, read from the format's expressions.
#include "core/check/RuleChecks.h"
#include "core/check/RuleMessages.h"
#include "core/format/PadValueLists.h"
#include "core/text/TextFile.h"

#include <unordered_map>

using namespace RuleMessages;

namespace {

const QStringList &valuesOf(const RuleInput &in) { return PadFormat::values(*in.format); }

/// The row's list, prepared for lookups once per row.
const NameIndex &indexOf(const RuleInput &in)
{
    thread_local std::unordered_map<const FormatField *, NameIndex> indexes;
    auto found = indexes.find(in.format);
    if (found == indexes.end())
        found = indexes.emplace(in.format, NameIndex(valuesOf(in))).first;
    return found->second;
}

QStringList nearest(const RuleInput &in, QStringView name, int count)
{
    // No name of a list comes near a text this long: the search would only cost time.
    if (name.size() > 64)
        return {};
    return indexOf(in).nearest(name, count);
}

QString versionName(const RuleInput &in)
{
    return in.context.version() == PadVersion::V4 ? QStringLiteral("PAD 4.0") : QStringLiteral("PAD 1.x à 3.x");
}

/// "« freeware » ; écrire « Freeware », la casse compte" when only the case differs.
std::optional<QString> caseOnly(const RuleInput &in)
{
    for (const QString &item : valuesOf(in)) {
        if (QString::compare(item, in.value, Qt::CaseInsensitive) == 0)
            return QStringLiteral("%1 ; écrire « %2 », la casse compte").arg(quoted(in.value), item);
    }
    return std::nullopt;
}

/// What to write in the document's version for a system the lists never had.
struct Advice {
    const char *folded;      ///< the name's beginning, lower case without spaces, dots or dashes
    const char *v3;          ///< the value to write under the 1.x-3.x list
    const char *v4;          ///< the value to write under the 4.0 list
    bool afterVista = false; ///< the 1.x-3.x value only stands in for a newer Windows
};

// The 1.x-3.x list stops at Windows Vista and has no "other Windows"; the 4.0 list has no Windows after 8.
const Advice kAdvice[] = {
    {"windows10", "Windows Vista Ultimate", "WinOther", true},
    {"win10", "Windows Vista Ultimate", "WinOther", true},
    {"windows11", "Windows Vista Ultimate", "WinOther", true},
    {"win11", "Windows Vista Ultimate", "WinOther", true},
    {"windows8", "Windows Vista Ultimate", "Windows 8", true},
    {"win8", "Windows Vista Ultimate", "Windows 8", true},
    {"windows7", "Windows Vista Ultimate", "Win7 x32", true},
    {"win7", "Windows Vista Ultimate", "Win7 x32", true},
    {"windowsvista", "Windows Vista Ultimate", "WinVista"},
    {"winvista", "Windows Vista Ultimate", "WinVista"},
    {"vista", "Windows Vista Ultimate", "WinVista"},
    {"winother", "Windows Vista Ultimate", "WinOther", true},
    {"winmobile", "Windows Mobile 2005", "WinMobile"},
    {"windowsmobile", "Windows Mobile 2005", "WinMobile"},
    {"windows2000", "Windows2000", "Win2000"},
    {"win2000", "Windows2000", "Win2000"},
    {"windowsserver", "Windows2003", "WinServer"},
    {"winserver", "Windows2003", "WinServer"},
    {"windows2003", "Windows2003", "WinServer"},
    {"win2003", "Windows2003", "WinServer"},
    {"macos", "Mac OS X", "Mac OS X"},
    {"osx", "Mac OS X", "Mac OS X"},
};

/// The name lower case without white space, dots, dashes or underscores.
QString adviceKey(QStringView name)
{
    QString key = name.toString().toLower();
    key.removeIf(
        [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'.' || c == u'-' || c == u'_'; });
    return key;
}

/// The value to write for a system name, in one version's terms.
QString adviceValue(const Advice &each, const QString &folded, bool v4)
{
    QString value = QString::fromLatin1(v4 ? each.v4 : each.v3);
    // A 64-bit edition where the list tells them apart.
    if (folded.contains(QLatin1StringView("x64")) || folded.contains(QLatin1StringView("64bit"))) {
        if (value.endsWith(QLatin1StringView(" x32")))
            value.replace(QLatin1StringView(" x32"), QLatin1StringView(" x64"));
        else if (value.startsWith(QLatin1StringView("Windows Vista")))
            value += QLatin1StringView(" x64");
    }
    return value;
}

/// What to write for a system name in the document's version, said as the end of
/// a message; empty when nothing is known of it.
QString advice(const RuleInput &in, QStringView name)
{
    // The beginnings are short: a long name is folded whole only when its beginning is not enough.
    constexpr qsizetype kBeginning = 64;
    bool whole = name.size() <= kBeginning;
    QString folded = adviceKey(name.left(kBeginning));
    if (!whole && folded.size() < 16) {
        folded = adviceKey(name);
        whole = true;
    }
    const bool v4 = in.context.version() == PadVersion::V4;
    for (const Advice &each : kAdvice) {
        if (!folded.startsWith(QLatin1StringView(each.folded)))
            continue;
        if (!whole)
            folded = adviceKey(name);
        const QString value = adviceValue(each, folded, v4);
        if (!valuesOf(in).contains(value))
            return {};
        QString said = QStringLiteral("écrire « %1 »").arg(value);
        // Vista is the newest Windows those versions name: say so, and what 4.0 has.
        if (each.afterVista && !v4)
            said += QStringLiteral(", la plus récente de la liste (en PAD 4.0 : « %1 »)")
                        .arg(adviceValue(each, folded, true));
        return said;
    }
    return {};
}

QString unknownName(const RuleInput &in, QStringView name, const char *what)
{
    const QStringList near = nearest(in, name, 3);
    const QString problem =
        QStringLiteral("%1 n'est pas %2 de %3").arg(excerpt(name), QString::fromUtf8(what), versionName(in));
    return near.isEmpty() ? problem
                          : problem + QStringLiteral(" ; les plus proches : ") + near.join(QStringLiteral(", "));
}

/// The names a list field does not know: each one explained, up to a few; past them one message counts
/// the others. Thousands of messages help no one, and explaining each would take longer than reading the file.
class Unknown {
public:
    void add(QStringView name)
    {
        if (m_first.size() <= kExplained)
            m_first << name;
        ++m_count;
    }

    template <typename Explain> QStringList messages(Explain explain, const QString &others) const
    {
        const qsizetype shown = m_count <= kExplained + 1 ? m_count : kExplained;
        QStringList messages;
        for (qsizetype i = 0; i < shown; ++i)
            messages << explain(m_first.at(i));
        if (shown < m_count)
            messages << others.arg(m_count - shown);
        return messages;
    }

private:
    static constexpr qsizetype kExplained = 30;
    QList<QStringView> m_first;
    qsizetype m_count = 0;
};

} // namespace

namespace RuleChecks {

QStringList listed(const RuleInput &in)
{
    if (in.value.isEmpty())
        return {};
    if (const std::optional<QString> message = caseOnly(in))
        return one(*message);
    const QStringList &values = valuesOf(in);
    const QString choices = values.size() <= 12 ? QStringLiteral("valeurs : ") + values.join(QStringLiteral(", "))
                                                : QString::fromUtf8(in.rule.expected);
    const QStringList near = nearest(in, in.value, 1);
    if (near.isEmpty())
        return one(QStringLiteral("%1 n'est pas dans la liste (%2)").arg(excerpt(in.value), choices));
    return one(QStringLiteral("%1 n'est pas dans la liste ; la plus proche : « %2 » (%3)")
                   .arg(excerpt(in.value), near.constFirst(), choices));
}

QStringList oneOf(const RuleInput &in)
{
    if (in.value.isEmpty())
        return {};
    if (const std::optional<QString> message = caseOnly(in))
        return one(*message);
    return one(QStringLiteral("%1 n'est pas dans la liste ; valeurs : %2")
                   .arg(excerpt(in.value), valuesOf(in).join(QStringLiteral(", "))));
}

QStringList languages(const RuleInput &in)
{
    const NameIndex &known = indexOf(in);
    Unknown unknown;
    bool spaced = false;
    for (const QStringView item : QStringView(in.value).tokenize(u',')) {
        const QStringView name = trimmedView(item);
        spaced = spaced || name.size() != item.size();
        if (!name.isEmpty() && !known.contains(name))
            unknown.add(name);
    }
    QStringList messages =
        unknown.messages([&](QStringView name) { return unknownName(in, name, "une langue"); },
                         QStringLiteral("%1 autres noms ne sont pas des langues de ") + versionName(in));
    if (messages.isEmpty() && spaced) {
        QStringList names = in.value.split(u',');
        for (QString &name : names)
            name = trimText(name);
        messages << QStringLiteral("%1 ; séparer les langues par une virgule seule, sans espace : %2")
                        .arg(excerpt(in.value), names.join(u','));
    }
    return messages;
}

QStringList systems(const RuleInput &in)
{
    const NameIndex &known = indexOf(in);
    Unknown unknown;
    for (const QStringView part : QStringView(in.value).tokenize(u',')) {
        if (const QStringView rest = known.takeNames(part, [](QStringView) {}); !rest.isEmpty())
            unknown.add(rest);
    }
    return unknown.messages(
        [&](QStringView name) {
            const QString write = advice(in, name);
            return write.isEmpty() ? unknownName(in, name, "un système")
                                   : QStringLiteral("%1 n'est pas un système de %2 ; %3")
                                         .arg(excerpt(name), versionName(in), write);
        },
        QStringLiteral("%1 autres noms ne sont pas des systèmes de ") + versionName(in));
}

} // namespace RuleChecks
