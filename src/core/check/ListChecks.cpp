// The checks of fields that take names from the format's lists: the lists
// are those of the document's version, from the format's vocabulary.
#include "core/check/RuleChecks.h"
#include "core/check/RuleMessages.h"
#include "core/format/PadValueLists.h"
#include "core/text/TextFile.h"

using namespace RuleMessages;

namespace {

const QStringList &valuesOf(const RuleInput &in) { return PadValueLists::values(*in.format); }

const NameIndex &indexOf(const RuleInput &in) { return PadValueLists::index(*in.format); }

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

/// What to write for a system name in the document's version, said as the end of
/// a message; empty when nothing is known of it.
QString advice(const RuleInput &in, QStringView name)
{
    const std::optional<PadValueLists::SystemAdvice> advice = PadValueLists::systemAdvice(name, in.context.version());
    if (!advice)
        return {};
    QString said = QStringLiteral("écrire « %1 »").arg(advice->value);
    // Vista is the newest Windows those versions name: say so, and what 4.0 has.
    if (const auto newer = advice->newest ? PadValueLists::systemAdvice(name, PadVersion::V4) : std::nullopt)
        said += QStringLiteral(", la plus récente de la liste (en PAD 4.0 : « %1 »)").arg(newer->value);
    return said;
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
