#include "core/document/SheetModel.h"

#include "core/document/PadXmlFields.h"
#include "core/format/PadValueLists.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

namespace {

const FieldDef *fieldOfKind(FieldKind kind)
{
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.kind == kind)
            return &field;
    }
    return nullptr;
}

const FieldDef &languagesField()
{
    static const FieldDef *const field = fieldOfKind(FieldKind::CheckList);
    return *field;
}

const FieldDef &criterionField()
{
    static const FieldDef *const field = fieldOfKind(FieldKind::RadioGroup);
    return *field;
}

} // namespace

SheetModel::SheetModel(QObject *parent)
    : QObject(parent), m_values(qsizetype(FieldTable::fields().size())), m_checks(FieldTable::fields().size(), false),
      m_items(FieldTable::fields().size())
{
    const PadDocument initial = PadDocument::initial();
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.kind == FieldKind::Edit || field.kind == FieldKind::Combo)
            m_values[row(field)] = initial.text(field.name);
        if (field.kind == FieldKind::Combo)
            m_items[size_t(row(field))] = FieldTable::items(field);
        else if (field.kind == FieldKind::RadioGroup)
            m_criterionChoices = FieldTable::items(field).size();
    }
    m_languages = initial.languages;
    codage = initial.codage;
}

QStringList SheetModel::linesOf(const QString &text)
{
    QStringList lines = text.split(u'\n');
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

void SheetModel::report(const FieldDef &field, bool marks)
{
    marks = marks && field.report != ChangeReport::None;
    if (marks)
        changed(field.part) = true;
    emit valueChanged(field);
    if (marks)
        emit edited(field);
}

void SheetModel::setText(const FieldDef &field, const QString &text)
{
    QString &value = m_values[row(field)];
    if (value == text)
        return;
    value = text;
    report(field);
}

void SheetModel::setMemoText(const FieldDef &field, const QString &text)
{
    QString normal = TextFile::lfBreaks(text);
    QString &value = m_values[row(field)];
    if (value == normal)
        return;
    value = std::move(normal);
    report(field);
}

qsizetype SheetModel::countedLength(const FieldDef &memo) const
{
    const QString &text = memoText(memo);
    return text.size() + text.count(u'\n');
}

QString SheetModel::plainValue(const FieldDef &field) const
{
    switch (field.kind) {
    case FieldKind::Edit:
        return text(field);
    case FieldKind::Combo:
        return PadValueLists::formatValue(QLatin1StringView(field.element), text(field));
    case FieldKind::Memo:
        return linesOf(memoText(field)).join(u'\n');
    case FieldKind::CheckBox:
        return isChecked(field) ? QStringLiteral("Y") : QStringLiteral("N");
    case FieldKind::CheckList:
        return ticked(m_languages).join(u',');
    case FieldKind::RadioGroup:
        return QString(expiryCriterion(m_criterion));
    }
    return {};
}

void SheetModel::setChecked(const FieldDef &field, bool checked)
{
    if (m_checks[size_t(row(field))] == checked)
        return;
    m_checks[size_t(row(field))] = checked;
    report(field);
}

QStringList SheetModel::ticked(const QList<LanguageItem> &languages)
{
    QStringList texts;
    for (const LanguageItem &language : languages) {
        if (language.ticked)
            texts << language.text;
    }
    return texts;
}

void SheetModel::setLanguages(const QList<LanguageItem> &languages)
{
    if (m_languages == languages)
        return;
    const bool marks = ticked(m_languages) != ticked(languages);
    m_languages = languages;
    report(languagesField(), marks);
}

void SheetModel::setLanguageTicked(qsizetype index, bool ticked)
{
    if (index < 0 || index >= m_languages.size() || m_languages.at(index).ticked == ticked)
        return;
    m_languages[index].ticked = ticked;
    report(languagesField());
}

void SheetModel::setCriterion(int index)
{
    if (index < 0 || index >= m_criterionChoices)
        index = -1;
    if (m_criterion == index)
        return;
    m_criterion = index;
    report(criterionField());
}

QStringList SheetModel::items(const FieldDef &field) const
{
    if (field.kind != FieldKind::CheckList)
        return m_items[size_t(row(field))];
    QStringList texts;
    texts.reserve(m_languages.size());
    for (const LanguageItem &language : m_languages)
        texts << language.text;
    return texts;
}

void SheetModel::setItems(const FieldDef &field, const QStringList &items)
{
    if (field.kind == FieldKind::CheckList) {
        QList<LanguageItem> languages;
        languages.reserve(items.size());
        for (const QString &item : items)
            languages.append({item, false});
        setLanguages(languages);
        return;
    }
    setChoices(field, items);
    setText(field, QString());
}

void SheetModel::setChoices(const FieldDef &field, const QStringList &items)
{
    QStringList &choices = m_items[size_t(row(field))];
    if (choices == items)
        return;
    choices = items;
    emit itemsChanged(field);
}

PadDocument SheetModel::document() const
{
    PadDocument document;
    for (const FieldDef &field : FieldTable::fields()) {
        // The Source page holds no value of its own.
        if (field.report == ChangeReport::None)
            continue;
        switch (field.kind) {
        case FieldKind::Edit:
        case FieldKind::Combo:
            document.setText(field.name, text(field));
            break;
        case FieldKind::Memo: {
            // The document's form: each line followed by "\n", a final empty line left out.
            const QString &memo = memoText(field);
            document.setMemoText(field.name, memo.isEmpty() || memo.endsWith(u'\n') ? memo : memo + u'\n');
            break;
        }
        case FieldKind::CheckBox:
            document.setChecked(field.name, isChecked(field));
            break;
        case FieldKind::CheckList:
            document.languages = m_languages;
            break;
        case FieldKind::RadioGroup:
            document.criterion = m_criterion;
            break;
        }
    }
    document.otherDescriptions = m_otherDescriptions;
    document.codage = codage;
    return document;
}

void SheetModel::show(const PadDocument &document)
{
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.report == ChangeReport::None)
            continue;
        switch (field.kind) {
        case FieldKind::Edit:
        case FieldKind::Combo:
            setText(field, document.text(field.name));
            break;
        case FieldKind::Memo: {
            // The document's last line ends with "\n", as the box's does not.
            const QString &memo = document.memoText(field.name);
            setMemoText(field, memo.chopped(memo.isEmpty() ? 0 : 1));
            break;
        }
        case FieldKind::CheckBox:
            setChecked(field, document.isChecked(field.name));
            break;
        case FieldKind::CheckList:
            setLanguages(document.languages);
            break;
        case FieldKind::RadioGroup:
            setCriterion(document.criterion);
            break;
        }
    }
    setOtherDescriptions(document.otherDescriptions);
    codage = document.codage;
}

void SheetModel::importLines(QStringList &lines)
{
    PadDocument read = document();
    read.codage = Pad::LitCodage(lines, codage);
    Pad::readAll(read, lines);
    show(read);
}

void SheetModel::readPart(SheetPart part, QStringList &lines)
{
    PadDocument read = document();
    if (part == SheetPart::Program)
        Pad::readProgramPart(read, lines);
    else
        Pad::readPublisherPart(read, lines);
    show(read);
}

QStringList SheetModel::partLines(SheetPart part) const
{
    return part == SheetPart::Program ? Pad::programPart(document()) : Pad::publisherPart(document());
}

void SheetModel::takePadFile(const QString &path, PadXmlFile file)
{
    show(PadXmlFields::read(file, document()));
    m_padFile = OpenPadFile{path, std::move(file), document()};
    emit padFileChanged();
}

void SheetModel::closePadFile()
{
    m_padFile.reset();
    emit padFileChanged();
}

void SheetModel::setElementValue(qsizetype index, const QString &value)
{
    PadXmlFile &file = m_padFile->file;
    const QByteArray before = file.bytes();
    file.setValue(file.elements().at(index).path, value);
    if (file.bytes() == before)
        return;
    programChanged = true;
    emit elementValueChanged(index);
}

void SheetModel::addElement(const QString &path, const QString &value)
{
    m_padFile->file.add(path, value);
    programChanged = true;
    emit padFileChanged();
}

void SheetModel::removeElement(qsizetype index)
{
    m_padFile->file.remove({index});
    programChanged = true;
    emit padFileChanged();
}

void SheetModel::openPadFile(const QString &path, PadXmlFile file)
{
    takePadFile(path, std::move(file));
    programChanged = publisherChanged = false;
}

PadXmlFile SheetModel::writtenPadFile() const
{
    PadXmlFile file = m_padFile->file;
    PadXmlFields::write(file, m_padFile->read, document());
    return file;
}

void SheetModel::padFileSaved(const QString &path, PadXmlFile written)
{
    m_padFile = OpenPadFile{path, std::move(written), document()};
    programChanged = publisherChanged = false;
    emit padFileChanged();
}

void SheetModel::editPadFile(PadXmlFile edited)
{
    takePadFile(m_padFile->path, std::move(edited));
    programChanged = true;
}
