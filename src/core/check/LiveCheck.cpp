#include "core/check/LiveCheck.h"

#include "core/format/DescriptionBlock.h"
#include "core/format/FieldPaths.h"
#include "core/legacy/EntityCodec.h"
#include "core/xml/PadXml.h"

#include <QHash>

#include <algorithm>

namespace {

/// The controls a rule reads besides its own field.
QStringList relatedOf(const RuleDef &rule)
{
    return rule.related ? QString::fromLatin1(rule.related).split(u'|') : QStringList();
}

/// For each field, the fields whose rules read it; made once.
const QHash<const FieldDef *, QList<const FieldDef *>> &readers()
{
    static const QHash<const FieldDef *, QList<const FieldDef *>> all = [] {
        QHash<const FieldDef *, QList<const FieldDef *>> made;
        for (const RuleDef &rule : PadRules::rules()) {
            const FieldDef *owner = rule.field ? FieldTable::find(rule.field) : nullptr;
            if (!owner)
                continue;
            for (const QString &name : relatedOf(rule)) {
                const FieldDef *read = FieldTable::find(name.toLatin1().constData());
                if (read && read != owner && !made[read].contains(owner))
                    made[read].append(owner);
            }
        }
        for (auto &list : made) {
            std::sort(list.begin(), list.end(), [](const FieldDef *a, const FieldDef *b) {
                return FieldTable::indexOf(*a) < FieldTable::indexOf(*b);
            });
        }
        return made;
    }();
    return all;
}

/// The fields a check of `field` reads: itself and every related one of its rules.
QList<const FieldDef *> readBy(const FieldDef &field)
{
    QList<const FieldDef *> fields{&field};
    for (const RuleDef &rule : PadRules::rules()) {
        if (!rule.field || qstrcmp(rule.field, field.name) != 0)
            continue;
        for (const QString &name : relatedOf(rule)) {
            const FieldDef *read = FieldTable::find(name.toLatin1().constData());
            if (read && !fields.contains(read))
                fields.append(read);
        }
    }
    return fields;
}

QString escaped(const QString &value)
{
    QString out;
    out.reserve(value.size() + 16);
    for (const QChar c : xmlCharacters(value)) {
        if (c == u'&')
            out += QLatin1StringView("&amp;");
        else if (c == u'<')
            out += QLatin1StringView("&lt;");
        else if (c == u'>')
            out += QLatin1StringView("&gt;");
        else
            out += c;
    }
    return out;
}

QString declaration(const QString &version)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n"
                          "<MASTER_PAD_VERSION_INFO><MASTER_PAD_VERSION>%1</MASTER_PAD_VERSION>"
                          "</MASTER_PAD_VERSION_INFO>\n")
        .arg(escaped(version));
}

/// A document of the fields alone, each at the path the writer gives it,
/// those of one block in one element of it, as validators read them.
QByteArray documentOf(const QList<const FieldDef *> &fields, const LiveCheck::Values &values, const QString &version)
{
    QList<std::pair<QStringList, const FieldDef *>> paths;
    for (const FieldDef *field : fields) {
        if (const QString &path = FieldPaths::pathOf(*field); !path.isEmpty())
            paths.append({path.split(u'/'), field});
    }
    // Sorted, the fields of one block stand together.
    std::sort(paths.begin(), paths.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString text = declaration(version);
    QStringList open;
    const auto closeTo = [&](qsizetype depth) {
        while (open.size() > depth)
            text += QLatin1StringView("</") + open.takeLast() + u'>';
    };
    for (const auto &[names, field] : std::as_const(paths)) {
        qsizetype shared = 0;
        while (shared < open.size() && shared + 1 < names.size() && open[shared] == names[shared])
            ++shared;
        closeTo(shared);
        for (qsizetype i = shared; i < names.size(); ++i) {
            text += u'<' + names[i] + u'>';
            open.append(names[i]);
        }
        text += escaped(values(*field));
        closeTo(names.size() - 1);
        text += u'\n';
    }
    closeTo(0);
    text += QLatin1StringView("</XML_DIZ_INFO>\n");
    return text.toUtf8();
}

} // namespace

namespace LiveCheck {

QList<const FieldDef *> tiedTo(const FieldDef &field)
{
    QList<const FieldDef *> fields{&field};
    fields += readers().value(&field);
    return fields;
}

QList<Finding> check(const FieldDef &field, const Values &values, const QString &version, const QDate &today)
{
    const PadXml xml = PadXml::fromBytes(documentOf(readBy(field), values, version));
    QList<Finding> findings = PadRules::check(xml, today);
    const QString name = QString::fromLatin1(field.name);
    findings.removeIf([&](const Finding &finding) { return finding.field != name; });
    return findings;
}

QList<Finding> checkDescription(const QString &language, int field, const QString &text, const QString &version,
                                const QDate &today)
{
    const QString name = DescriptionLanguages::fieldName(field);
    const QString document = declaration(version) + QStringLiteral("<Program_Descriptions><%1><%2>%3</%2></%1>"
                                                                   "</Program_Descriptions>\n</XML_DIZ_INFO>\n")
                                                        .arg(language, name, escaped(text));
    QList<Finding> findings = PadRules::check(PadXml::fromBytes(document.toUtf8()), today);
    const QString element = language + u'/' + name;
    findings.removeIf([&](const Finding &finding) { return finding.element != element; });
    return findings;
}

} // namespace LiveCheck
