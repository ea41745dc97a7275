#include "gui/sheet/OtherElementsPage.h"
#include "MainFormFixture.h"
#include "TestFiles.h"
#include "core/document/OtherElementsModel.h"
#include "core/xml/PadXmlFile.h"
#include "gui/sheet/AddElementDialog.h"
#include "gui/sheet/TZuzuva.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

/// The page "Autres éléments" on real widgets: the file's other elements
/// edited in place, added and taken out, saved in the file's bytes.
class OtherElementsPageTest : public QObject, private MainFormCommands {
    Q_OBJECT
private slots:
    void init()
    {
        setUpForm();
        QApplication::setActiveWindow(form().get());
        QVERIFY(QTest::qWaitForWindowActive(form().get()));
    }
    void cleanup() { tearDownForm(); }

    void editInPlaceIsSaved();
    void addAndRemove();
    void programFilePointsToExtensions();

private:
    QString open(const QString &corpusFile) { return openCorpusFile(corpusFile); }
    OtherElementsPage *page()
    {
        TZuzuva *sheet = form()->sheet();
        sheet->pages()->setCurrentWidget(sheet->page("PageOtherElements"));
        return sheet->otherElements();
    }
    /// The view's row of the first element at `path`.
    QModelIndex rowOf(const QString &path, int column)
    {
        OtherElementsModel *model = page()->model();
        const QModelIndex source = model->indexOf(form()->sheet()->model().padFile()->find(path));
        auto *proxy = qobject_cast<QAbstractProxyModel *>(page()->tree()->model());
        return proxy->mapFromSource(source).siblingAtColumn(column);
    }
};

void OtherElementsPageTest::editInPlaceIsSaved()
{
    const QString file = open(QStringLiteral("31-smplayer-appvisor-pad40-41langs-fr.xml"));
    const QByteArray before = fileBytes(file);
    QTreeView *tree = page()->tree();
    const QModelIndex version = rowOf(QStringLiteral("XML_DIZ_INFO/NewsFeed/NewsFeed_VERSION"), 1);
    QVERIFY(version.isValid());
    QCOMPARE(version.data().toString(), QStringLiteral("1.0"));
    QVERIFY(tree->model()->flags(version) & Qt::ItemIsEditable);
    // Typed in place, as the user does: the editor opens on the value.
    tree->setCurrentIndex(version);
    tree->edit(version);
    auto *editor = tree->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1.1"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits an edit once back in the event loop.
    QCoreApplication::processEvents();
    QCOMPARE(version.data().toString(), QStringLiteral("1.1"));
    QVERIFY(form()->sheet()->model().programChanged);
    trigger("SaveItem");
    PadXmlFile expected = PadXmlFile::read(before);
    expected.setValue(u"XML_DIZ_INFO/NewsFeed/NewsFeed_VERSION", QStringLiteral("1.1"));
    QCOMPARE(fileBytes(file), expected.bytes());
}

void OtherElementsPageTest::addAndRemove()
{
    const QString file = open(QStringLiteral("31-smplayer-appvisor-pad40-41langs-fr.xml"));
    const QByteArray before = fileBytes(file);
    // Under the root, a known block the file lacks.
    page()->tree()->setCurrentIndex(QModelIndex());
    QString chosen;
    m_platform->answerModal([&](QDialog &dialog) {
        auto *add = qobject_cast<AddElementDialog *>(&dialog);
        const int press = add->choices()->findText(QStringLiteral("Press_Release"));
        if (press < 0)
            return int(QDialog::Rejected);
        add->choices()->setCurrentIndex(press);
        chosen = add->chosen();
        return int(QDialog::Accepted);
    });
    page()->findChild<QPushButton *>(QStringLiteral("ButtonAddElement"))->click();
    QCOMPARE(chosen, QStringLiteral("XML_DIZ_INFO/Press_Release"));
    const QModelIndex headline = rowOf(QStringLiteral("XML_DIZ_INFO/Press_Release/Headline"), 0);
    QVERIFY(headline.isValid());

    // Taken out again, asked first: the file as it was.
    page()->tree()->setCurrentIndex(rowOf(QStringLiteral("XML_DIZ_INFO/Press_Release"), 0));
    m_platform->answerQuestion(QMessageBox::Yes, QStringLiteral("Retirer l'élément Press_Release du fichier ?"));
    page()->findChild<QPushButton *>(QStringLiteral("ButtonRemoveElement"))->click();
    QVERIFY(!rowOf(QStringLiteral("XML_DIZ_INFO/Press_Release"), 0).isValid());
    trigger("SaveItem");
    QCOMPARE(fileBytes(file), before);
}

void OtherElementsPageTest::programFilePointsToExtensions()
{
    OtherElementsPage *shown = page();
    QVERIFY(shown->findChild<QLabel *>(QStringLiteral("LabelOtherElements"))->isVisible());
    QVERIFY(!shown->tree()->isEnabled());
    QCOMPARE(shown->model()->rowCount(), 0);
}

QTEST_MAIN(OtherElementsPageTest)
#include "OtherElementsPageTest.moc"
