// An open PAD XML file's fields: read from the file's XML reading, written back into its elements.
#include "core/document/PadXmlFields.h"
#include "OpenedFiles.h"
#include "core/document/SheetModel.h"
#include "core/files/Markup.h"
#include "core/format/FieldPaths.h"
#include "core/format/PadSections.h"
#include "core/legacy/PadReader.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"

#include "core/text/KivroError.h"
#include <QSet>

#include <QTest>

class PadXmlFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void showsWhatXmlReads_data() { addOpenedFiles(); }
    void showsWhatXmlReads();
    void typedEditChangesOnlyItsElement_data() { addOpenedFiles(); }
    void typedEditChangesOnlyItsElement();
    void renderingShowsValuesAsXmlReadsThem_data() { addOpenedFiles(); }
    void renderingShowsValuesAsXmlReadsThem();
    void outsideFieldsReadWhereTheyStand_data();
    void outsideFieldsReadWhereTheyStand();
    void fieldTheVersionLacksIsRefusedByItsLabel();
};

namespace {

/// The first child of `parent` named `name`, -1 for none.
qsizetype childNamed(const PadXmlFile &file, qsizetype parent, QStringView name)
{
    const QList<PadXmlElement> &elements = file.elements();
    for (qsizetype i = parent + 1; i < elements.size(); ++i) {
        if (elements[i].parent == parent && elements[i].name() == name)
            return i;
    }
    return -1;
}

/// The first element named `name` from `from` on, up to the end of `within` when given; -1 for none.
qsizetype firstNamed(const PadXmlFile &file, QStringView name, qsizetype within = -1)
{
    const QList<PadXmlElement> &elements = file.elements();
    for (qsizetype i = within + 1; i < elements.size(); ++i) {
        if (within >= 0 && elements[i].start >= elements[within].end)
            break;
        if (elements[i].name() == name)
            return i;
    }
    return -1;
}

/// The element a field shows: the first of each name at each step of its
/// path, as validators read it; else the first of its name (inside the first
/// of its scope), as the import finds it. -1 for none.
qsizetype elementOf(const PadXmlFile &file, const FieldDef &field)
{
    const QString &path = FieldPaths::pathOf(field);
    qsizetype at = 0;
    for (const QStringView step : QStringView(path).tokenize(u'/')) {
        if ((at = childNamed(file, at, step)) < 0)
            break;
    }
    if (at >= 0)
        return at;
    const QString name = QString::fromLatin1(field.element);
    if (!field.scope)
        return firstNamed(file, name);
    const qsizetype scope = firstNamed(file, QString::fromLatin1(field.scope));
    return scope < 0 ? -1 : firstNamed(file, name, scope);
}

/// The element's value as `kivro-pad show` gives it, trimmed as the sheet shows values; null for none.
QString shownValue(const PadXmlFile &file, qsizetype at)
{
    return at < 0 ? QString() : trimText(file.elements().at(at).value);
}

/// The check box a row of the sections is read under only when its first element has a value.
QHash<QString, QString> conditionalRows()
{
    QHash<QString, QString> rows;
    for (const std::span<const SectionRow> section : PadSections::all()) {
        for (const SectionRow &row : section) {
            if (row.field && row.onlyWhen)
                rows.insert(QString::fromLatin1(row.field), QString::fromLatin1(row.onlyWhen));
        }
    }
    return rows;
}

QSet<QString> folded(const QStringList &names)
{
    QSet<QString> set;
    for (const QString &name : names) {
        if (!trimText(name).isEmpty())
            set.insert(trimText(name).toCaseFolded());
    }
    return set;
}

/// The value the field shows, and the one it must show after reading `value` as the readers convert it.
std::pair<QString, QString> shownAndWanted(const SheetModel &model, const FieldDef &field, const QString &value)
{
    switch (field.kind) {
    case FieldKind::Edit:
    case FieldKind::Combo:
        return {QString(model.text(field)).replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")), value};
    case FieldKind::Memo:
        return {SheetModel::linesOf(model.memoText(field)).join(u'|'), Formate(TextFile::splitLines(value)).join(u'|')};
    case FieldKind::CheckBox:
        return {model.isChecked(field) ? "Y" : "N", value == u"Y" ? "Y" : "N"};
    case FieldKind::CheckList: {
        QStringList ticked;
        for (const LanguageItem &item : model.languages()) {
            if (item.ticked)
                ticked << item.text;
        }
        QStringList shown = folded(ticked).values();
        QStringList wanted = folded(value.split(u',')).values();
        shown.sort();
        wanted.sort();
        return {shown.join(u','), wanted.join(u',')};
    }
    case FieldKind::RadioGroup: {
        const int index = expiryCriterionIndex(value);
        return {QString::number(model.criterion()), QString::number(index < 0 ? 1 : index)};
    }
    }
    return {};
}

SheetModel &opened(SheetModel &model, const QByteArray &bytes)
{
    model.openPadFile(QStringLiteral("pad.xml"), PadXmlFile::read(bytes));
    return model;
}

} // namespace

// Every field shows its element's value as XML reads it (CDATA, comments,
// references), converted as the readers convert values.
void PadXmlFieldsTest::showsWhatXmlReads()
{
    QFETCH(QString, file);
    const QByteArray bytes = fileBytes(testData(file));
    const PadXmlFile xml = PadXmlFile::read(bytes);
    SheetModel model;
    opened(model, bytes);
    const QHash<QString, QString> conditional = conditionalRows();
    QStringList wrong;
    for (const FieldDef &field : FieldTable::fields()) {
        if (FieldPaths::pathOf(field).isEmpty())
            continue;
        // A row kept only under a ticked box is not read without it.
        const QString box = conditional.value(QString::fromLatin1(field.name));
        if (!box.isEmpty() && !model.isChecked(*FieldTable::find(box.toLatin1().constData())))
            continue;
        const auto [shown, wanted] = shownAndWanted(model, field, shownValue(xml, elementOf(xml, field)));
        if (shown != wanted)
            wrong << QStringLiteral("%1 shows \"%2\", XML reads \"%3\"").arg(field.name, shown, wanted);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void PadXmlFieldsTest::outsideFieldsReadWhereTheyStand_data()
{
    addOpenedFiles();
    // clang-format off
    QTest::newRow("extension blocks, a comment, an association block") << QStringLiteral("pad/xml-extensions.xml");
    // clang-format on
}

// The declaration's encoding and the extension lines, which no field's
// element holds, are read from the places the XML reading found them: the
// same as the import's reading of the whole text.
void PadXmlFieldsTest::outsideFieldsReadWhereTheyStand()
{
    QFETCH(QString, file);
    const QByteArray bytes = fileBytes(testData(file));
    const PadDocument shown = PadXmlFields::read(PadXmlFile::read(bytes), PadDocument::initial());
    PadDocument imported = PadDocument::initial();
    Pad::readOutsideFields(imported, TextFile::decode(bytes));
    QCOMPARE(shown.codage, imported.codage);
    QCOMPARE(shown.memoText("Memo9"), imported.memoText("Memo9"));
    if (file.endsWith(u"xml-extensions.xml"))
        QVERIFY(shown.memoText("Memo9").contains(u"<Ma_Note>"));
}

// Text typed at the end of a shown value and saved rewrites only that
// element, and the file then reads as typed.
void PadXmlFieldsTest::typedEditChangesOnlyItsElement()
{
    QFETCH(QString, file);
    const QByteArray bytes = fileBytes(testData(file));
    const PadXmlFile xml = PadXmlFile::read(bytes);
    for (const char *name : {"Edit17", "Edit18", "Edit1"}) {
        const FieldDef &field = *FieldTable::find(name);
        const qsizetype at = elementOf(xml, field);
        if (at < 0 || shownValue(xml, at).isEmpty())
            continue;
        SheetModel model;
        opened(model, bytes);
        const QString typed = model.text(field) + QStringLiteral(" 2");
        model.setText(field, typed);

        PadXmlFile wanted = xml;
        const QString &path = xml.elements().at(at).path;
        wanted.setValue(path, shownValue(xml, at) + QStringLiteral(" 2"));
        const PadXmlFile written = model.writtenPadFile();
        QCOMPARE(written.value(path), wanted.value(path));
        QCOMPARE(written.value(path), typed);
        QCOMPARE(QString::fromLatin1(written.bytes()), QString::fromLatin1(wanted.bytes()));
        SheetModel reopened;
        QCOMPARE(opened(reopened, written.bytes()).text(field), typed);
    }
}

// A sheet field whose element the file's version has no place for is refused
// by the label the user typed into, and nothing is written.
void PadXmlFieldsTest::fieldTheVersionLacksIsRefusedByItsLabel()
{
    const QByteArray bytes = fileBytes(testData(QStringLiteral("corpus/26-pwsafe-pad311.xml")));
    SheetModel model;
    opened(model, bytes);
    model.setText(*FieldTable::find("Edit26"), QStringLiteral("pwsafe-3.35.exe"));
    try {
        model.writtenPadFile();
        QFAIL("a 3.11 file took Filename_Versioned");
    } catch (const KivroError &error) {
        QCOMPARE(error.message(), QStringLiteral("« Fichier actuel » n'a pas de place en PAD 3.11 : videz le champ, ou "
                                                 "ajoutez l'élément sur la page Source."));
    }
}

// The text export and the preview of an open file hold every value as XML
// reads it, CDATA sections, comments and references included.
void PadXmlFieldsTest::renderingShowsValuesAsXmlReadsThem()
{
    QFETCH(QString, file);
    const PadXmlFile xml = PadXmlFile::read(fileBytes(testData(file)));
    QSet<QString> rendered;
    for (const QString &line : textRendering(PadXmlFields::renderedLines(xml)))
        rendered.insert(trimText(line));
    QStringList missing;
    for (const PadXmlElement &element : xml.elements()) {
        for (const QString &line : TextFile::splitLines(element.value)) {
            if (!trimText(line).isEmpty() && !rendered.contains(trimText(line)))
                missing << element.path + QStringLiteral(": ") + line;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    for (const QString &line : std::as_const(rendered))
        QVERIFY2(!line.contains(QLatin1StringView("<![CDATA[")) && !line.contains(QLatin1StringView("beta")),
                 qPrintable(line));
}

QTEST_GUILESS_MAIN(PadXmlFieldsTest)
#include "PadXmlFieldsTest.moc"
