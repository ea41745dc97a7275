#pragma once
// Checks of a PadXmlFile against its own bytes, shared by its tests.

#include "core/xml/PadXmlFile.h"

#include <algorithm>

#include <QStringDecoder>
#include <QXmlStreamReader>

/// The text of the file's bytes [from, to).
inline QString decodedSlice(const PadXmlFile &file, qsizetype from, qsizetype to)
{
    QStringDecoder decoder(file.encodingName().constData(), QStringDecoder::Flag::Stateless);
    return decoder.decode(QByteArrayView(file.bytes()).sliced(from, to - from));
}

/// What Qt's reader makes of a content on its own.
inline QString contentValue(const QString &content)
{
    QXmlStreamReader reader(QStringLiteral("<v>") + content + QStringLiteral("</v>"));
    QString text;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Characters)
            text += reader.text();
    }
    return reader.hasError() ? QStringLiteral("(%1)").arg(reader.errorString()) : text;
}

/// Every element without children, path and text, as QXmlStreamReader reads the whole bytes itself.
inline QList<std::pair<QString, QString>> leavesAsQtReads(const QByteArray &bytes)
{
    QList<std::pair<QString, QString>> leaves;
    QXmlStreamReader reader(bytes);
    QStringList path;
    QString text;
    bool leaf = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            path.append(reader.qualifiedName().toString());
            text.clear();
            leaf = true;
            break;
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            if (leaf)
                leaves.append({path.join(u'/'), text});
            leaf = false;
            path.removeLast();
            break;
        default:
            break;
        }
    }
    return leaves;
}

/// Every element without children of the file, path and value.
inline QList<std::pair<QString, QString>> leaves(const PadXmlFile &file)
{
    QList<std::pair<QString, QString>> found;
    for (const PadXmlElement &element : file.elements()) {
        if (!element.hasChildren)
            found.append({element.path, element.value});
    }
    return found;
}

/// Where an element's spans do not hold its start tag, content and end tag,
/// or it does not stand inside its parent; empty when all is right.
inline QString spanProblems(const PadXmlFile &file)
{
    // "<Name", then the end of the tag or white space before attributes.
    const auto isTag = [](const QString &tag, const QString &open, QStringView close) {
        return tag.startsWith(open) && tag.endsWith(close) && tag.size() >= open.size() + close.size() &&
               (tag.size() == open.size() + close.size() || tag.at(open.size()).isSpace());
    };
    const QList<PadXmlElement> &elements = file.elements();
    for (const PadXmlElement &element : elements) {
        const QString open = u'<' + element.name().toString();
        const QString opening = decodedSlice(file, element.start, element.contentBegin);
        const QString closing = decodedSlice(file, element.contentEnd, element.end);
        if (element.selfClosing) {
            if (element.contentBegin != element.end || element.contentEnd != element.end ||
                !isTag(opening, open, u"/>"))
                return element.path + QStringLiteral(": not <X/>: ") + opening;
        } else {
            if (!isTag(opening, open, u">") || opening.endsWith(QLatin1StringView("/>")))
                return element.path + QStringLiteral(": start tag ") + opening;
            const QString close = QStringLiteral("</") + element.name().toString();
            if (!isTag(closing, close, u">") ||
                !closing.sliced(close.size(), closing.size() - close.size() - 1).trimmed().isEmpty())
                return element.path + QStringLiteral(": end tag ") + closing;
        }
        if (!element.hasChildren) {
            const QString read = contentValue(decodedSlice(file, element.contentBegin, element.contentEnd));
            if (read != element.value)
                return element.path + QStringLiteral(": content reads ") + read;
        }
        if (element.parent >= 0) {
            const PadXmlElement &parent = elements[element.parent];
            if (parent.path + u'/' + element.name().toString() != element.path || element.start < parent.contentBegin ||
                element.end > parent.contentEnd)
                return element.path + QStringLiteral(": not inside ") + parent.path;
        }
    }
    return {};
}

/// The bytes [begin, end) of `before` that `after` does not share at its start and end.
inline std::pair<qsizetype, qsizetype> changedRange(const QByteArray &before, const QByteArray &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    const char *a = before.constData();
    const char *b = after.constData();
    qsizetype prefix = 0;
    while (prefix < shorter && a[prefix] == b[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && a[before.size() - 1 - suffix] == b[after.size() - 1 - suffix])
        ++suffix;
    return {prefix, before.size() - suffix};
}

/// Where the change from `before` to `after` reaches outside the element's
/// content (its whole tag when written "<X/>"); empty when it does not.
inline QString changeOutside(const QByteArray &before, const QByteArray &after, const PadXmlElement &element)
{
    const auto [begin, end] = changedRange(before, after);
    const qsizetype from = element.selfClosing ? element.start : element.contentBegin;
    const qsizetype to = element.selfClosing ? element.end : element.contentEnd;
    if (begin < from || end > to)
        return QStringLiteral("bytes %1 to %2 changed, outside %3 to %4").arg(begin).arg(end).arg(from).arg(to);
    return {};
}

/// The first element that differs between two lists; empty when none does.
inline QString firstDifference(const QList<PadXmlElement> &read, const QList<PadXmlElement> &kept)
{
    for (qsizetype i = 0; i < std::min(read.size(), kept.size()); ++i) {
        const PadXmlElement &a = read[i];
        const PadXmlElement &b = kept[i];
        if (!(a == b))
            return QStringLiteral("element %1 (%2): read %3 %4 %5 %6 parent %7, kept %8 %9 %10 %11 parent %12")
                .arg(i)
                .arg(a.path)
                .arg(a.start)
                .arg(a.contentBegin)
                .arg(a.contentEnd)
                .arg(a.end)
                .arg(a.parent)
                .arg(b.start)
                .arg(b.contentBegin)
                .arg(b.contentEnd)
                .arg(b.end)
                .arg(b.parent);
    }
    if (read.size() != kept.size())
        return QStringLiteral("%1 elements read, %2 kept").arg(read.size()).arg(kept.size());
    return {};
}

/// Whether `grown` is `original` with one run of new elements under one
/// parent, every other element's path and value as they were, and no byte of
/// the original gone but a "<X/>" written out; empty when so.
inline QString keptAround(const PadXmlFile &original, const PadXmlFile &grown)
{
    const QList<PadXmlElement> &old = original.elements();
    const QList<PadXmlElement> &now = grown.elements();
    const qsizetype added = now.size() - old.size();
    if (added <= 0)
        return QStringLiteral("no element added");
    qsizetype first = 0;
    while (first < old.size() && old[first].path == now[first].path)
        ++first;
    for (qsizetype i = first; i < first + added; ++i) {
        if (now[i].path != now[first].path && !now[i].path.startsWith(now[first].path + u'/'))
            return QStringLiteral("added elements apart: ") + now[i].path;
    }
    for (qsizetype i = 0; i < old.size(); ++i) {
        const PadXmlElement &then = old[i];
        const PadXmlElement &kept = now[i < first ? i : i + added];
        if (kept.path != then.path || (!then.hasChildren && kept.value != then.value))
            return QStringLiteral("changed: ") + then.path;
    }
    const auto [begin, end] = changedRange(original.bytes(), grown.bytes());
    if (begin == end)
        return {};
    for (const PadXmlElement &element : old) {
        if (element.selfClosing && element.start <= begin && end <= element.end)
            return {};
    }
    return QStringLiteral("bytes %1 to %2 of the file replaced").arg(begin).arg(end);
}
