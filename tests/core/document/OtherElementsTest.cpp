#include "CorpusFiles.h"
#include "core/document/OtherElementsModel.h"
#include "core/document/SheetModel.h"
#include "core/format/FieldPaths.h"
#include "core/format/PadSchema.h"
#include "core/text/TextFile.h"

#include <QSet>
#include <QTest>

namespace {

/// Every row of the tree, depth first.
QList<QModelIndex> rowsOf(const OtherElementsModel &model, const QModelIndex &parent = {})
{
    QList<QModelIndex> rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        // The tree's parent of a row is the row it was found under.
        rows << (model.parent(index) == parent ? index : QModelIndex());
        rows += rowsOf(model, index);
    }
    return rows;
}

/// Whether a page of the sheet shows the element: a field's, or a text of a language's block.
bool shownElsewhere(const PadXmlFile &file, const PadXmlElement &element)
{
    const QString path = element.path.section(u'/', 1);
    if (FieldPaths::fieldAt(path))
        return true;
    const QStringList names = path.split(u'/');
    const QStringList texts{"Keywords",      "Char_Desc_45",  "Char_Desc_80",
                            "Char_Desc_250", "Char_Desc_450", "Char_Desc_2000"};
    return names.size() == 3 && names[0] == u"Program_Descriptions" && texts.contains(names[2]) &&
           file.elements().at(element.parent).hasChildren && PadSchema::isKnown(element.path);
}

} // namespace

/// "Autres éléments" over every file of the corpus: what no other page
/// shows is listed once, an edit changes only its text, an element added
/// lands where the format puts it.
class OtherElementsTest : public QObject {
    Q_OBJECT
private slots:
    void listsEachUnshownElementOnce_data();
    void listsEachUnshownElementOnce();
    void editChangesOnlyItsText_data() { listsEachUnshownElementOnce_data(); }
    void editChangesOnlyItsText();
    void addedElementGoesWhereFormatPutsIt_data() { listsEachUnshownElementOnce_data(); }
    void addedElementGoesWhereFormatPutsIt();

private:
    void open(SheetModel &model)
    {
        QFETCH(QString, file);
        model.openPadFile(file, PadXmlFile::read(fileBytes(testData(QStringLiteral("corpus/") + file))));
    }
};

void OtherElementsTest::listsEachUnshownElementOnce_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : corpusFiles(true))
        QTest::newRow(qPrintable(file)) << file;
}

void OtherElementsTest::listsEachUnshownElementOnce()
{
    SheetModel sheet;
    open(sheet);
    const OtherElementsModel model(sheet);
    const PadXmlFile &file = *sheet.padFile();
    QSet<qsizetype> listed;
    for (const QModelIndex &row : rowsOf(model)) {
        QVERIFY(row.isValid());
        const qsizetype element = model.elementAt(row);
        QVERIFY(element > 0);
        QVERIFY2(!listed.contains(element), qPrintable(file.elements().at(element).path));
        listed.insert(element);
        QCOMPARE(model.indexOf(element), row);
    }
    for (qsizetype i = 1; i < file.elements().size(); ++i) {
        const PadXmlElement &element = file.elements().at(i);
        if (element.hasChildren)
            continue;
        QVERIFY2(listed.contains(i) != shownElsewhere(file, element), qPrintable(element.path));
    }
}

void OtherElementsTest::editChangesOnlyItsText()
{
    SheetModel sheet;
    open(sheet);
    OtherElementsModel model(sheet);
    const QByteArray before = sheet.padFile()->bytes();
    // The first value of a path the file holds once.
    for (const QModelIndex &row : rowsOf(model)) {
        const QModelIndex value = row.siblingAtColumn(OtherElementsModel::Value);
        const PadXmlElement element = sheet.padFile()->elements().at(model.elementAt(row));
        const auto same = std::count_if(sheet.padFile()->elements().cbegin(), sheet.padFile()->elements().cend(),
                                        [&](const PadXmlElement &each) { return each.path == element.path; });
        if (!(model.flags(value) & Qt::ItemIsEditable) || same > 1)
            continue;
        QVERIFY(model.setData(value, QStringLiteral("Kivro & co")));
        QVERIFY(sheet.programChanged);
        const QByteArray after = sheet.writtenPadFile().bytes();
        QCOMPARE(after.left(element.contentBegin), before.left(element.contentBegin));
        QCOMPARE(after.mid(after.size() - (before.size() - element.contentEnd)), before.mid(element.contentEnd));
        QCOMPARE(PadXmlFile::read(after).value(element.path), QStringLiteral("Kivro & co"));
        return;
    }
    QSKIP("no value the file holds once");
}

void OtherElementsTest::addedElementGoesWhereFormatPutsIt()
{
    SheetModel sheet;
    open(sheet);
    OtherElementsModel model(sheet);
    // Under the root: the blocks the file lacks; else in the first block that lacks one.
    QList<qsizetype> blocks{0};
    for (const QModelIndex &row : rowsOf(model))
        blocks << model.blockAt(row);
    for (const qsizetype block : std::as_const(blocks)) {
        const QStringList offered = model.addable(block);
        if (offered.isEmpty())
            continue;
        const QString path = offered.constFirst();
        const QModelIndex added = model.add(path);
        QVERIFY2(added.isValid(), qPrintable(path));
        const PadXmlFile &file = *sheet.padFile();
        const qsizetype at = model.elementAt(added);
        QCOMPARE(file.elements().at(at).path, path);
        // Right after one the format puts before it, whatever order the file's others keep.
        const qsizetype parent = file.elements().at(at).parent;
        const QStringList order = PadSchema::siblings(path, PadSchema::family(file.version()));
        const qsizetype mine = order.indexOf(path.section(u'/', -1));
        qsizetype previous = -1;
        for (qsizetype i = 0; i < at; ++i) {
            if (file.elements().at(i).parent == parent)
                previous = i;
        }
        if (previous >= 0) {
            const qsizetype place = order.indexOf(file.elements().at(previous).name().toString());
            QVERIFY2(place < mine, qPrintable(file.elements().at(previous).path + QStringLiteral(" / ") + path));
        }
        // And it reads back from the bytes written.
        QVERIFY(PadXmlFile::read(sheet.writtenPadFile().bytes()).find(path) >= 0);
        return;
    }
    QSKIP("the format knows nothing the file lacks");
}

QTEST_GUILESS_MAIN(OtherElementsTest)
#include "OtherElementsTest.moc"
