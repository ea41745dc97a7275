#include "core/legacy/PadReader.h"

#include "core/format/FieldTable.h"
#include "core/format/PadDocument.h"
#include "core/format/PadSections.h"
#include "core/format/PadValueLists.h"
#include "core/legacy/EntityCodec.h"
#include "core/legacy/ExtensionText.h"
#include "core/legacy/PadText.h"
#include "core/legacy/PadValueSource.h"
#include "core/text/TextFile.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

QString openingTag(const char *element) { return u'<' + QLatin1StringView(element) + u'>'; }

/// Calls `take` with each line of the text, as TextFile::splitLines cuts
/// them (at CR LF, CR or LF; a line end at the very end opens no line).
/// Line ends are found with Qt's vectorised search.
template <typename Take> void forEachLine(QStringView text, Take take)
{
    const qsizetype n = text.size();
    qsizetype nextCr = text.indexOf(u'\r');
    qsizetype nextLf = text.indexOf(u'\n');
    for (qsizetype start = 0; start < n;) {
        if (nextCr >= 0 && nextCr < start)
            nextCr = text.indexOf(u'\r', start);
        if (nextLf >= 0 && nextLf < start)
            nextLf = text.indexOf(u'\n', start);
        const qsizetype end = nextCr < 0 ? (nextLf < 0 ? n : nextLf) : (nextLf < 0 ? nextCr : std::min(nextCr, nextLf));
        take(text.sliced(start, end - start));
        start = end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n' ? end + 2 : end + 1;
    }
}

} // namespace

namespace PadText {

QString withCrLf(QStringView text)
{
    // In one pass and one string: a long memo is not copied line by line.
    QString out;
    out.reserve(text.size() + text.count(u'\r') + text.count(u'\n'));
    bool first = true;
    forEachLine(text, [&](QStringView line) {
        if (!first)
            out += QLatin1StringView("\r\n");
        out += line;
        first = false;
    });
    if (text.endsWith(u'\r') || text.endsWith(u'\n'))
        out += QLatin1StringView("\r\n");
    return out;
}

QString formatedText(QStringView value)
{
    QString text;
    text.reserve(value.size() + 64);
    bool first = true;
    forEachLine(value, [&](QStringView line) {
        if (first) {
            text += line;
        } else if (const QStringView kept = trimmedView(line); !kept.isEmpty()) {
            text += kept;
            text += u' ';
        }
        text += u'\n';
        first = false;
    });
    return text;
}

} // namespace PadText

namespace {

using PadText::formatedText;
using PadText::withCrLf;

void readField(PadDocument &document, const FieldDef &field, const QString &value)
{
    switch (field.kind) {
    case FieldKind::Edit:
    case FieldKind::Combo:
        document.setText(field.name, value);
        break;
    case FieldKind::CheckBox:
        document.setChecked(field.name, value == u"Y");
        break;
    case FieldKind::CheckList:
        Pad::tickLanguages(document.languages, value);
        break;
    case FieldKind::RadioGroup: {
        // An absent or unknown criterion selects "Utilisations".
        const int index = expiryCriterionIndex(value);
        document.criterion = index < 0 ? 1 : index;
        break;
    }
    case FieldKind::Memo:
        document.setMemoText(field.name, formatedText(value));
        break;
    }
}

/// The opening tags of a field's element and scope, made once for every read.
struct FieldTags {
    QString element;
    QString scope;
};

const FieldTags &tagsOf(const FieldDef &field)
{
    static const std::vector<FieldTags> tags = [] {
        std::vector<FieldTags> all;
        for (const FieldDef &each : FieldTable::fields()) {
            all.push_back(
                {each.element ? openingTag(each.element) : QString(), each.scope ? openingTag(each.scope) : QString()});
        }
        return all;
    }();
    return tags[size_t(&field - FieldTable::fields().data())];
}

QStringView rawValue(const TagIndex &index, QStringView tag, QStringView parent);

/// The literal tags of a text: each field's element, inside its scope.
class TagValues final : public PadValueSource {
public:
    explicit TagValues(const TagIndex &index) : m_index(index) {}

    QStringView text(const FieldDef &field) const override
    {
        const FieldTags &tags = tagsOf(field);
        return rawValue(m_index, tags.element, tags.scope);
    }
    bool holdsEntities() const override { return true; }

private:
    const TagIndex &m_index;
};

// The readers take their source's type: the literal tags' own calls are direct.

/// Contenu's value of the field's element, from any source.
template <typename Values> QString fieldValue(const Values &values, const FieldDef &field)
{
    const QStringView raw = values.text(field);
    return values.holdsEntities() ? DecodeEntites(withCrLf(raw)) : withCrLf(raw);
}

template <typename Values>
void readSection(PadDocument &document, std::span<const SectionRow> rows, const Values &values,
                 SectionForm form = SectionForm::Document)
{
    const SectionRow *firstConditional = nullptr;
    for (const SectionRow &row : rows) {
        if (!row.field)
            continue;
        if (row.onlyWhen) {
            if (!firstConditional)
                firstConditional = &row;
            continue;
        }
        // The row's element, read into the control the form puts there.
        const FieldDef &source = *FieldTable::find(row.field);
        const FieldDef &field = *FieldTable::find(rowField(row, form));
        if (field.kind == FieldKind::Memo) {
            // Long texts: decoded only when they hold an entity, formatted straight from the source.
            const QStringView raw = values.text(source);
            if (!values.holdsEntities() || !raw.contains(u'&')) {
                document.setMemoText(field.name, formatedText(raw));
                continue;
            }
            // One copy of a long text at a time: the lines made whole are gone once decoded.
            const QString decoded = DecodeEntites(withCrLf(raw));
            document.setMemoText(field.name, formatedText(decoded));
            continue;
        }
        readField(document, field, fieldValue(values, source));
    }
    if (!firstConditional)
        return;
    const FieldDef &keyField = *FieldTable::find(firstConditional->field);
    const QString key = fieldValue(values, keyField);
    document.setChecked(firstConditional->onlyWhen, !key.isEmpty());
    if (key.isEmpty())
        return;
    for (const SectionRow &row : rows) {
        if (row.onlyWhen && row.field) {
            const FieldDef &field = *FieldTable::find(row.field);
            readField(document, field, &row == firstConditional ? key : fieldValue(values, field));
        }
    }
}

} // namespace

namespace {

/// The value Contenu decodes: trimmed, entities as written; null when the element is absent.
QStringView rawValue(const TagIndex &index, QStringView tag, QStringView parent)
{
    qsizetype from = 0;
    qsizetype to = TagIndex::npos;
    if (!parent.isEmpty()) {
        if (index.find(parent, 0, TagIndex::npos, &from) < 0)
            return {};
        const QString closing = QLatin1StringView("</") + parent.mid(1).toString();
        if (const qsizetype end = index.find(closing, from); end >= 0)
            to = end;
    }
    qsizetype valueStart = 0;
    if (index.find(tag, from, to, &valueStart) < 0)
        return {};
    const qsizetype end = index.closing(valueStart, to);
    if (end < 0)
        return {};
    return trimmedView(index.text().mid(valueStart, end - valueStart));
}

} // namespace

QString Contenu(const TagIndex &index, QStringView tag, QStringView parent)
{
    return DecodeEntites(withCrLf(rawValue(index, tag, parent)));
}

QString Contenu(QStringView text, QStringView tag, QStringView parent) { return Contenu(TagIndex(text), tag, parent); }

QStringList Formate(QStringList lines)
{
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString text = trimText(lines.at(i));
        lines[i] = text.isEmpty() ? text : text + u' ';
    }
    return lines;
}

namespace Pad {

namespace {

/// The codage a line's first "encoding=" names, or nothing.
std::optional<QString> lineCodage(QStringView line)
{
    const qsizetype at = line.indexOf(QLatin1StringView("encoding="));
    if (at < 0)
        return std::nullopt;
    QStringView chunk = line.mid(at + 1, 255);
    if (const qsizetype quote = chunk.indexOf(u'"'); quote >= 0)
        chunk = chunk.mid(quote + 1);
    const qsizetype quote = chunk.indexOf(u'"');
    const QStringView name = quote < 0 ? QStringView() : chunk.left(quote);
    if (name.isEmpty())
        return std::nullopt;
    return u'"' + name.toString() + u'"';
}

/// LitCodage on a whole text, whatever its line ends, without splitting it.
QString textCodage(QStringView text, const QString &current)
{
    QString codage = current;
    const QLatin1StringView key("encoding=");
    for (qsizetype at = text.indexOf(key); at >= 0;) {
        const qsizetype lineStart = std::max(text.lastIndexOf(u'\n', at), text.lastIndexOf(u'\r', at)) + 1;
        const qsizetype cr = text.indexOf(u'\r', at);
        const qsizetype lf = text.indexOf(u'\n', at);
        const qsizetype lineEnd = cr < 0 ? (lf < 0 ? text.size() : lf) : (lf < 0 ? cr : std::min(cr, lf));
        if (std::optional<QString> name = lineCodage(text.sliced(lineStart, lineEnd - lineStart)))
            codage = *std::move(name);
        at = text.indexOf(key, lineEnd);
    }
    return codage;
}

} // namespace

QString LitCodage(const QStringList &lines, const QString &current)
{
    QString codage = current;
    for (const QString &line : lines) {
        if (std::optional<QString> name = lineCodage(line))
            codage = *std::move(name);
    }
    return codage;
}

void LitOnglet1(PadDocument &document, const TagIndex &text, SectionForm form)
{
    readSection(document, PadSections::companyInfo(), TagValues(text), form);
}

void LitOnglet2(PadDocument &document, const TagIndex &text)
{
    readSection(document, PadSections::programInfo(), TagValues(text));
}

void LitOnglet3(PadDocument &document, const TagIndex &text)
{
    readSection(document, PadSections::programDescriptions(), TagValues(text));
    readOtherDescriptions(document, text);
}

void LitOnglet4(PadDocument &document, const TagIndex &text)
{
    readSection(document, PadSections::webInfo(), TagValues(text));
}

void LitOnglet5(PadDocument &document, const TagIndex &text)
{
    readSection(document, PadSections::permissions(), TagValues(text));
}

void LitOnglet6(PadDocument &document, const TagIndex &text)
{
    readSection(document, PadSections::associations(), TagValues(text));
}

namespace {

/// LitOnglet7 on the lines already joined into `text`; `lines`, when given,
/// is cut to the text the extension reader keeps.
void readExtension(PadDocument &document, const QString &text, QStringList *lines)
{
    const QString kept = extensionText(text);
    // The lines that are not blank, each followed by "\n", in one string.
    QString memo;
    memo.reserve(kept.size());
    forEachLine(kept, [&memo](QStringView line) {
        if (!trimmedView(line).isEmpty()) {
            memo += line;
            memo += u'\n';
        }
    });
    document.setMemoText("Memo9", memo);
    if (lines)
        *lines = TextFile::splitLines(kept);
}

} // namespace

void LitOnglet7(PadDocument &document, QStringList &lines)
{
    readExtension(document, TextFile::joinLines(lines), &lines);
}

namespace {

/// LitOnglet2 to LitOnglet6 on one index of the text, then LitOnglet7.
void readProgramSections(PadDocument &document, const QString &text, const TagIndex &index, QStringList *lines)
{
    LitOnglet2(document, index);
    LitOnglet3(document, index);
    LitOnglet4(document, index);
    LitOnglet5(document, index);
    LitOnglet6(document, index);
    readExtension(document, text, lines);
}

} // namespace

void readPublisherPart(PadDocument &document, const QStringList &lines)
{
    const QString text = TextFile::joinLines(lines);
    LitOnglet1(document, TagIndex(text), SectionForm::Files);
}

void readProgramPart(PadDocument &document, QStringList &lines)
{
    const QString text = TextFile::joinLines(lines);
    readProgramSections(document, text, TagIndex(text), &lines);
}

void readAll(PadDocument &document, QStringList &lines)
{
    const QString text = TextFile::joinLines(lines);
    const TagIndex index(text);
    LitOnglet1(document, index);
    readProgramSections(document, text, index, &lines);
}

void importBytes(PadDocument &document, const QByteArray &bytes) { importText(document, TextFile::decode(bytes)); }

namespace {

template <typename Values> void readSections(PadDocument &document, const Values &values)
{
    for (const std::span<const SectionRow> section : PadSections::all())
        readSection(document, section, values);
}

} // namespace

void importText(PadDocument &document, const QString &text)
{
    // The text as it comes, never split nor its line ends rewritten: values
    // holding a line end get CR LF when they are taken out.
    const TagIndex index(text);
    readSections(document, TagValues(index));
    readOtherDescriptions(document, index);
    readOutsideFields(document, text);
}

void readFields(PadDocument &document, const PadValueSource &values) { readSections(document, values); }

void readOutsideFields(PadDocument &document, const QString &text)
{
    document.codage = textCodage(text, document.codage);
    readExtension(document, text, nullptr);
}

} // namespace Pad
