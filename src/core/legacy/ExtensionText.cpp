#include "core/legacy/ExtensionText.h"

#include "core/format/FieldTable.h"
#include "core/format/PadSections.h"

#include <QSet>

namespace {

bool endsName(QChar c) { return c == u'>' || c == u'/' || c.unicode() <= 0x20; }

/// The tag name that starts at `at`: up to a space, "/" or ">".
QStringView nameAt(QStringView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && !endsName(text[end]))
        ++end;
    return text.sliced(at, end - at);
}

/// Every element the writer writes: the document's frame, the sections' fixed lines and the fields' elements.
const QSet<QString> &writtenElements()
{
    static const QSet<QString> names = [] {
        // The frame Result writes around the sections.
        QSet<QString> all{QStringLiteral("XML_DIZ_INFO"), QStringLiteral("MASTER_PAD_VERSION_INFO"),
                          QStringLiteral("MASTER_PAD_VERSION"), QStringLiteral("MASTER_PAD_INFO")};
        for (const std::span<const SectionRow> section : PadSections::all()) {
            for (const SectionRow &row : section) {
                if (row.literal) {
                    const QString literal = QString::fromLatin1(row.literal);
                    const qsizetype open = literal.indexOf(u'<');
                    if (open >= 0 && literal.size() > open + 1 && literal[open + 1] != u'/')
                        all.insert(nameAt(literal, open + 1).toString());
                } else if (const FieldDef *field = FieldTable::find(row.field); field && field->element) {
                    all.insert(QString::fromLatin1(field->element));
                }
            }
        }
        return all;
    }();
    return names;
}

bool isWritten(QStringView name) { return writtenElements().contains(name.toString()); }

/// The end (after its ">") of the tag that closes the element `name` whose
/// content starts at `from`, elements of the same name nested; the text's end when it is never closed.
qsizetype closingEnd(QStringView text, QStringView name, qsizetype from)
{
    int nested = 0;
    for (qsizetype lt = text.indexOf(u'<', from); lt >= 0; lt = text.indexOf(u'<', lt + 1)) {
        const bool closing = lt + 1 < text.size() && text[lt + 1] == u'/';
        if (nameAt(text, lt + (closing ? 2 : 1)) != name)
            continue;
        const qsizetype gt = text.indexOf(u'>', lt);
        if (gt < 0)
            break;
        if (closing && nested == 0)
            return gt + 1;
        if (closing)
            --nested;
        else if (text[gt - 1] != u'/')
            ++nested;
        lt = gt;
    }
    return text.size();
}

/// The end of markup that holds no element (comment, CDATA, declaration,
/// processing instruction) starting at `lt`; -1 when `lt` starts a tag.
qsizetype markupEnd(QStringView text, qsizetype lt)
{
    const QStringView rest = text.sliced(lt);
    const auto after = [&](QLatin1StringView end, qsizetype skip) {
        const qsizetype at = text.indexOf(end, lt + skip);
        return at < 0 ? text.size() : at + end.size();
    };
    if (rest.startsWith(QLatin1StringView("<!--")))
        return after(QLatin1StringView("-->"), 4);
    if (rest.startsWith(QLatin1StringView("<![CDATA[")))
        return after(QLatin1StringView("]]>"), 9);
    if (rest.startsWith(QLatin1StringView("<?")))
        return after(QLatin1StringView("?>"), 2);
    if (rest.startsWith(QLatin1StringView("<!")))
        return after(QLatin1StringView(">"), 2);
    return -1;
}

/// The text without the elements the writer writes that stand outside the
/// user's own elements, their stray closing tags, and XML declarations.
QString withoutWrittenElements(const QString &text)
{
    QString kept;
    qsizetype copied = 0;
    const auto cut = [&](qsizetype start, qsizetype end) {
        kept += QStringView(text).sliced(copied, start - copied);
        copied = end;
    };
    int depth = 0;
    for (qsizetype lt = text.indexOf(u'<'); lt >= 0;) {
        if (const qsizetype end = markupEnd(text, lt); end >= 0) {
            if (nameAt(text, lt + 2) == u"xml")
                cut(lt, end);
            lt = text.indexOf(u'<', end);
            continue;
        }
        const qsizetype gt = text.indexOf(u'>', lt);
        if (gt < 0)
            break;
        const bool closing = text[lt + 1] == u'/';
        const QStringView name = nameAt(text, lt + (closing ? 2 : 1));
        qsizetype next = gt + 1;
        if (depth == 0 && isWritten(name)) {
            if (!closing && text[gt - 1] != u'/')
                next = closingEnd(text, name, gt + 1);
            cut(lt, next);
        } else if (closing) {
            depth = std::max(0, depth - 1);
        } else if (text[gt - 1] != u'/') {
            ++depth;
        }
        lt = text.indexOf(u'<', next);
    }
    if (copied == 0)
        return text;
    kept += QStringView(text).sliced(std::min(copied, text.size()));
    return kept;
}

} // namespace

QString extensionText(const QString &document)
{
    const QLatin1StringView permissionsEnd("</Permissions>");
    const qsizetype permissions = document.indexOf(permissionsEnd);
    if (permissions < 0)
        return {};
    QStringView kept = QStringView(document).sliced(permissions + permissionsEnd.size());
    if (const qsizetype at = kept.indexOf(QLatin1StringView("</XML_DIZ_INFO>")); at >= 0)
        kept = kept.left(at);
    QString text = kept.toString();
    for (const char *block : PadSections::associationBlocks()) {
        const QString opening = u'<' + QLatin1StringView(block) + u'>';
        const qsizetype start = text.indexOf(opening);
        if (start < 0)
            continue;
        const QString closing = QLatin1StringView("</") + QLatin1StringView(block) + u'>';
        const qsizetype close = text.indexOf(closing, start + opening.size());
        // A block never closed runs to the end: what follows its opening tag is its own.
        const qsizetype end = close < 0 ? text.size() : close + closing.size();
        text.remove(start, end - start);
    }
    return withoutWrittenElements(text);
}
