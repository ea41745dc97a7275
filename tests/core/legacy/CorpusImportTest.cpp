#include "ModelImport.h"
#include "SheetControls.h"
#include "TestDir.h"
#include "core/format/FieldTable.h"
#include "core/format/PadSections.h"
#include "core/legacy/PadReader.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

// Real PAD files are imported and every field that a PAD element feeds is
// compared with that element's text as QXmlStreamReader reads it.
class CorpusImportTest : public QObject {
    Q_OBJECT
private slots:
    void corpus_data();
    void corpus();
};

namespace {

/// The first elements of a document as an XML reader sees them. Only
/// elements written exactly "<Name>" count (the tag search finds no other
/// form), and only those holding text alone (the tag search stops at the
/// first "</", an XML reader at the element's end).
struct XmlOracle {
    bool wellFormed = false;
    QHash<QString, QString> values;       // element -> text
    QHash<QString, QString> scopedValues; // "French/Keywords" -> text

    explicit XmlOracle(const QString &text)
    {
        QXmlStreamReader xml(text);
        QStringList open; // element names from the root
        QString scope;    // "French" or "English" while inside the first of its kind
        QStringList scopesDone;
        QString current; // element whose text is being read
        QString value;
        bool leaf = false;
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement: {
                const QString name = xml.name().toString();
                const qsizetype end = xml.characterOffset();
                const QString tag = u'<' + name + u'>';
                const bool exact = end >= tag.size() && QStringView(text).mid(end - tag.size(), tag.size()) == tag;
                leaf = false;
                if (scope.isEmpty() && (name == u"French" || name == u"English") && exact && !scopesDone.contains(name))
                    scope = name;
                if (exact) {
                    current = name;
                    value.clear();
                    leaf = true;
                }
                open << name;
                break;
            }
            case QXmlStreamReader::Characters:
                value += xml.text();
                break;
            case QXmlStreamReader::EndElement: {
                const QString name = open.takeLast();
                if (leaf && name == current) {
                    values.insert(name, values.value(name, value));
                    if (!scope.isEmpty())
                        scopedValues.insert(scope + u'/' + name, scopedValues.value(scope + u'/' + name, value));
                }
                leaf = false;
                if (name == scope) {
                    scopesDone << scope;
                    scope.clear();
                }
                break;
            }
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                leaf = false;
                break;
            default:
                break;
            }
        }
        wellFormed = !xml.hasError();
    }

    std::optional<QString> find(const FieldDef &field) const
    {
        const QString name = QString::fromLatin1(field.element);
        const auto &table = field.scope ? scopedValues : values;
        const QString key = field.scope ? QString::fromLatin1(field.scope) + u'/' + name : name;
        if (!table.contains(key))
            return std::nullopt;
        return trimText(table.value(key));
    }
};

QString expectedValue(const FieldDef &field, const QString &text)
{
    switch (field.kind) {
    case FieldKind::CheckBox:
        return text == u"Y" ? QStringLiteral("1") : QStringLiteral("0");
    case FieldKind::RadioGroup: {
        const int index = expiryCriterionIndex(text);
        return QString::number(index < 0 ? 1 : index);
    }
    case FieldKind::CheckList: {
        // The items the value names are ticked; the others it names join the list.
        QStringList named;
        for (const QString &item : text.split(u',')) {
            if (!item.trimmed().isEmpty() && !named.contains(item.trimmed(), Qt::CaseInsensitive))
                named << item.trimmed();
        }
        QStringList ticked;
        for (const QString &item : {QStringLiteral("French"), QStringLiteral("English")}) {
            if (named.contains(item, Qt::CaseInsensitive))
                ticked << item;
        }
        for (const QString &item : std::as_const(named)) {
            if (!ticked.contains(item, Qt::CaseInsensitive))
                ticked << item;
        }
        return ticked.join(u',');
    }
    case FieldKind::Memo:
        return Formate(TextFile::splitLines(text)).join(u'\n');
    case FieldKind::Edit:
    case FieldKind::Combo:
        break;
    }
    return text;
}

} // namespace

void CorpusImportTest::corpus_data()
{
    QTest::addColumn<QString>("file");
    const QDir dir(testData(QStringLiteral("corpus")));
    const QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 19);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << dir.filePath(file);
}

void CorpusImportTest::corpus()
{
    QFETCH(QString, file);
    TestDir dir;
    SheetModel sheet;
    importInto(sheet, file);

    QFile input(file);
    QVERIFY(input.open(QIODevice::ReadOnly));
    const XmlOracle oracle(TextFile::decode(input.readAll()));
    if (!oracle.wellFormed)
        QSKIP("ill-formed XML: imported without error, nothing to compare with");

    int compared = 0;
    for (const auto section : PadSections::all()) {
        for (const SectionRow &row : section) {
            if (!row.field || row.onlyWhen)
                continue;
            const FieldDef &field = *FieldTable::find(row.field);
            const std::optional<QString> text = oracle.find(field);
            // An element the XML reader does not see as text is read as
            // empty, or from the raw text; both rightly differ.
            if (!text && field.kind != FieldKind::RadioGroup && field.kind != FieldKind::CheckBox)
                continue;
            const QString name = QString::fromLatin1(row.field);
            QCOMPARE(name + u'=' + SheetControls::value(sheet, name),
                     name + u'=' + expectedValue(field, text.value_or(QString())));
            ++compared;
        }
    }
    const bool distributor = !oracle.values.value(QStringLiteral("YASKIFO_AUTHOR_ACCOUNT")).trimmed().isEmpty();
    QCOMPARE(SheetControls::value(sheet, "CheckBox9"), distributor ? QStringLiteral("1") : QStringLiteral("0"));
    QVERIFY(compared > 0);
}

QTEST_GUILESS_MAIN(CorpusImportTest)
#include "CorpusImportTest.moc"
