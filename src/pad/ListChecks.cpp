// The checks of fields that take names from the format's lists: the lists
// are those of the document's version, read from the format's expressions.
#include "pad/PadValueLists.h"
#include "pad/RuleChecks.h"
#include "pad/RuleMessages.h"
#include "platform/TextFile.h"

#include <QRegularExpression>

#include <unordered_map>
#include <vector>

using namespace RuleMessages;

namespace {

/// A list as the nearest-name search takes it.
class NameList {
public:
    explicit NameList(const QStringList &names)
    {
        for (const QString &name : names)
            m_bytes.push_back(name.toLatin1());
        for (const QByteArray &bytes : m_bytes)
            m_names.push_back(bytes.constData());
    }
    std::span<const char *const> names() const { return m_names; }

private:
    std::vector<QByteArray> m_bytes;
    std::vector<const char *> m_names;
};

const QStringList &valuesOf(const RuleInput &in) { return PadFormat::values(*in.format); }

QStringList nearest(const RuleInput &in, QStringView name, int count)
{
    // No name of a list comes near a text this long: the search would only cost time.
    if (name.size() > 64)
        return {};
    thread_local std::unordered_map<const FormatField *, NameList> lists;
    auto found = lists.find(in.format);
    if (found == lists.end())
        found = lists.emplace(in.format, NameList(valuesOf(in))).first;
    return PadValueLists::nearest(found->second.names(), name, count);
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
    static const QRegularExpression separators(QStringLiteral("[\\s.\\-_]"));
    QString folded = name.toString().toLower();
    folded.remove(separators);
    const bool v4 = in.context.version() == PadVersion::V4;
    for (const Advice &each : kAdvice) {
        if (!folded.startsWith(QLatin1StringView(each.folded)))
            continue;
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

/// The length of the longest name of the list that `text` starts with, followed by its end, a space or a comma.
qsizetype longestNameAt(QStringView text, const QStringList &names)
{
    qsizetype best = 0;
    for (const QString &name : names) {
        if (name.size() > best && text.startsWith(name) &&
            (text.size() == name.size() || text[name.size()] == u' ' || text[name.size()] == u','))
            best = name.size();
    }
    return best;
}

QString unknownName(const RuleInput &in, const QString &name, const char *what)
{
    const QStringList near = nearest(in, name, 3);
    const QString problem =
        QStringLiteral("%1 n'est pas %2 de %3").arg(excerpt(name), QString::fromUtf8(what), versionName(in));
    return near.isEmpty() ? problem
                          : problem + QStringLiteral(" ; les plus proches : ") + near.join(QStringLiteral(", "));
}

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
    QStringList messages;
    bool spaced = false;
    for (const QString &item : in.value.split(u',')) {
        const QString name = trimText(item);
        spaced = spaced || name.size() != item.size();
        if (!name.isEmpty() && !valuesOf(in).contains(name))
            messages << unknownName(in, name, "une langue");
    }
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
    QStringList messages;
    for (const QString &part : in.value.split(u',')) {
        QStringView rest = trimmedView(part);
        while (!rest.isEmpty()) {
            const qsizetype length = longestNameAt(rest, valuesOf(in));
            if (length == 0)
                break;
            rest = trimmedView(rest.sliced(length));
        }
        if (rest.isEmpty())
            continue;
        const QString name = rest.toString();
        const QString write = advice(in, name);
        messages
            << (write.isEmpty()
                    ? unknownName(in, name, "un système")
                    : QStringLiteral("%1 n'est pas un système de %2 ; %3").arg(excerpt(name), versionName(in), write));
    }
    return messages;
}

} // namespace RuleChecks
