#include "core/check/RuleMessages.h"

#include <QHash>
#include <QRegularExpression>

namespace {

/// A value as shown between « »: line ends and tabs made visible.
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

const FieldDef &relatedField(const RuleInput &in, int index)
{
    const QByteArray name = QString::fromLatin1(in.rule.related).split(u'|').at(index).toLatin1();
    return *FieldTable::find(name.constData());
}

} // namespace

namespace RuleMessages {

qsizetype characters(QStringView text)
{
    qsizetype count = 0;
    for (const QChar c : text)
        count += c.isLowSurrogate() ? 0 : 1;
    return count;
}

QString quoted(QStringView text) { return QStringLiteral("« %1 »").arg(shown(text)); }

QString excerpt(QStringView value, qsizetype at, qsizetype width)
{
    if (value.size() <= width)
        return quoted(value);
    qsizetype start = std::max<qsizetype>(0, at - width / 2);
    start = std::min(start, value.size() - width);
    if (start > 0 && value[start].isLowSurrogate())
        --start;
    qsizetype end = start + width;
    if (end < value.size() && value[end].isLowSurrogate())
        ++end;
    return QStringLiteral("« %1%2%3 »")
        .arg(start > 0 ? QStringLiteral("…") : QString(), shown(value.mid(start, end - start)),
             end < value.size() ? QStringLiteral("…") : QString());
}

QString withExpected(const QString &problem, const RuleInput &in)
{
    return problem + QStringLiteral(" ; ") + QString::fromUtf8(in.rule.expected);
}

QStringList one(const QString &message) { return {message}; }

bool matches(const char *pattern, const QString &value)
{
    // One compiled expression per row's pattern; checks run on one thread at a time per cache.
    thread_local QHash<const char *, QRegularExpression> cache;
    auto found = cache.find(pattern);
    if (found == cache.end())
        found =
            cache.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern))));
    return found->match(value).hasMatch();
}

QString related(const RuleInput &in, int index) { return in.context.value(relatedField(in, index)); }

QString relatedLabel(const RuleInput &in, int index)
{
    const FieldDef &field = relatedField(in, index);
    return QString::fromUtf8(field.accessibleName ? field.accessibleName : field.label);
}

} // namespace RuleMessages
