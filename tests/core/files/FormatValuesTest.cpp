// What the lists and boxes of the sheet give the PAD document: the format's
// values and the names where their labels say, while Kivro's own files keep
// what they always held.
#include "ModelFiles.h"
#include "ModelImport.h"
#include "TestDir.h"
#include "core/format/FieldTable.h"

#include <QHash>
#include <QTest>

#include <memory>

namespace {

/// The field the field table names so for screen readers ("Auteur, nom").
const FieldDef *fieldNamed(const QString &accessibleName)
{
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.accessibleName && QString::fromUtf8(field.accessibleName) == accessibleName)
            return &field;
    }
    return nullptr;
}

} // namespace

class FormatValuesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_dir = std::make_unique<TestDir>(); }
    void cleanup() { m_dir.reset(); }
    void listItems_data();
    void listItems();
    void thirdExpiryChoice();
    void namesFollowTheirLabels_data();
    void namesFollowTheirLabels();

private:
    /// The document as the Source page shows it (the writer's lines) and as
    /// the XML export writes it, in that order.
    QStringList documents(const SheetModel &model)
    {
        writeOutput(model, Output::Xml, m_dir->file("pad.xml"));
        return {TextFile::joinLines(Pad::Result(model.document())), TextFile::readText(m_dir->file("pad.xml"))};
    }
    void save(const SheetModel &model)
    {
        writeOutput(model, Output::Program, m_dir->file("prog.pml"));
        writeOutput(model, Output::Publisher, m_dir->file("soc.cml"));
    }

    std::unique_ptr<TestDir> m_dir;
};

void FormatValuesTest::listItems_data()
{
    // The items of the default lists that are not the format's own values.
    const QHash<QString, QString> aliases{
        {"MAJ majeure", "Major Update"},
        {"MAJ Mineure", "Minor Update"},
        {"Nouvelle release", "New Release"},
        {"Install et Unistall", "Install and Uninstall"},
        {"Install and Unistall", "Install and Uninstall"},
        {"Install Seulement", "Install Only"},
        {"Pas d'Install", "No Install Support"},
        {"Uninstall Seulement", "Uninstall Only"},
        {"Unistall Only", "Uninstall Only"},
        {"Developpement Tools", "Development Tools"},
        {"Miscellanous", "Miscellaneous"},
    };
    QTest::addColumn<QByteArray>("combo");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("value");
    const SheetModel model;
    const std::pair<const char *, const char *> combos[] = {{"ComboBox1", "Program_Type"},
                                                            {"ComboBox2", "Program_Release_Status"},
                                                            {"ComboBox3", "Program_Cost_Other_Code"},
                                                            {"ComboBox4", "Program_Install_Support"},
                                                            {"ComboBox5", "Program_Specific_Category"}};
    for (const auto &[name, element] : combos) {
        const QStringList items = model.items(*FieldTable::find(name));
        QVERIFY(!items.isEmpty());
        for (const QString &item : items) {
            QTest::addRow("%s: %s", name, qPrintable(item))
                << QByteArray(name) << QString::fromLatin1(element) << item << aliases.value(item, item);
        }
    }
}

// Every item of the sheet's lists, chosen: the Source page and the export get
// the format's value; the program file keeps the item and opens with it.
void FormatValuesTest::listItems()
{
    QFETCH(QByteArray, combo);
    QFETCH(QString, element);
    QFETCH(QString, item);
    QFETCH(QString, value);
    const FieldDef &field = *FieldTable::find(combo.constData());
    SheetModel model;
    model.setText(field, item);
    const QString line = u'<' + element + u'>' + value + QStringLiteral("</") + element + u'>';
    for (const QString &document : documents(model))
        QVERIFY2(document.contains(line), qPrintable(line));

    save(model);
    QVERIFY(TextFile::readText(m_dir->file("prog.pml")).contains(u'<' + element + u'>'));
    model.setText(field, QString());
    openPart(model, SheetPart::Program, m_dir->file("prog.pml"));
    QCOMPARE(model.text(field), item);
}

// "Autre" is the format's Either/Or; a program file of an earlier version, which wrote "Other", opens on it.
void FormatValuesTest::thirdExpiryChoice()
{
    QCOMPARE(FieldTable::items(*FieldTable::find("RadioGroup1")).value(2), QStringLiteral("Autre"));
    SheetModel model;
    model.setCriterion(2);
    for (const QString &document : documents(model))
        QVERIFY(document.contains(QStringLiteral("<Expire_Based_On>Either/Or</Expire_Based_On>")));

    save(model);
    QString program = TextFile::readText(m_dir->file("prog.pml"));
    QVERIFY(program.contains(QStringLiteral("<Expire_Based_On>Either/Or</Expire_Based_On>")));
    TextFile::writeLines(m_dir->file("old.pml"),
                         TextFile::splitLines(program.replace(QStringLiteral("Either/Or"), QStringLiteral("Other"))));
    model.setCriterion(0);
    openPart(model, SheetPart::Program, m_dir->file("old.pml"));
    QCOMPARE(model.criterion(), 2);
    model.setCriterion(0);
    importInto(model, m_dir->file("pad.xml"));
    QCOMPARE(model.criterion(), 2);
}

void FormatValuesTest::namesFollowTheirLabels_data()
{
    QTest::addColumn<QString>("lastName");  // the box labelled "Nom", by its accessible name
    QTest::addColumn<QString>("firstName"); // the box labelled "Prénom"
    QTest::addColumn<QString>("who");       // Author or Contact
    QTest::newRow("author") << "Auteur, nom"
                            << "Auteur, prénom"
                            << "Author";
    QTest::newRow("contact") << "Contact, nom"
                             << "Contact, prénom"
                             << "Contact";
}

// "Nom" is the last name and "Prénom" the first, in the document both ways;
// a publisher file keeps them where earlier versions put them, so a stored
// one opens with each name in its box.
void FormatValuesTest::namesFollowTheirLabels()
{
    QFETCH(QString, lastName);
    QFETCH(QString, firstName);
    QFETCH(QString, who);
    const FieldDef *last = fieldNamed(lastName);
    const FieldDef *first = fieldNamed(firstName);
    QVERIFY(last && first);
    QCOMPARE(QString::fromUtf8(last->label), QStringLiteral("Nom"));
    QCOMPARE(QString::fromUtf8(first->label), QStringLiteral("Prénom"));
    SheetModel model;
    model.setText(*last, QStringLiteral("Dupont"));
    model.setText(*first, QStringLiteral("Jeanne"));
    const QString lastLine = QStringLiteral("<%1_Last_Name>Dupont</%1_Last_Name>").arg(who);
    const QString firstLine = QStringLiteral("<%1_First_Name>Jeanne</%1_First_Name>").arg(who);
    for (const QString &document : documents(model)) {
        QVERIFY2(document.contains(lastLine), qPrintable(document));
        QVERIFY(document.contains(firstLine));
    }

    // The publisher file as every version has written it.
    save(model);
    const QString publisher = TextFile::readText(m_dir->file("soc.cml"));
    QVERIFY(publisher.contains(QStringLiteral("<%1_First_Name>Dupont</%1_First_Name>").arg(who)));
    QVERIFY(publisher.contains(QStringLiteral("<%1_Last_Name>Jeanne</%1_Last_Name>").arg(who)));
    model.setText(*last, QString());
    model.setText(*first, QString());
    openPart(model, SheetPart::Publisher, m_dir->file("soc.cml"));
    QCOMPARE(model.text(*last), QStringLiteral("Dupont"));
    QCOMPARE(model.text(*first), QStringLiteral("Jeanne"));

    // A PAD document is read as it is written.
    model.setText(*last, QString());
    model.setText(*first, QString());
    importInto(model, m_dir->file("pad.xml"));
    QCOMPARE(model.text(*last), QStringLiteral("Dupont"));
    QCOMPARE(model.text(*first), QStringLiteral("Jeanne"));
}

QTEST_GUILESS_MAIN(FormatValuesTest)
#include "FormatValuesTest.moc"
