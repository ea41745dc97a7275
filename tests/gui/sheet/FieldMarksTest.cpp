#include "gui/sheet/FieldMarks.h"
#include "FilledDocument.h"
#include "MainFormFixture.h"
#include "gui/sheet/CheckPanel.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

/// The check while typing: a mark beside the field typed into, its
/// messages as tooltip and accessible description, the panel following.
class FieldMarksTest : public QObject, private MainFormCommands {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { tearDownForm(); }

    void markFollowsTyping_data();
    void markFollowsTyping();
    void tiedFieldIsMarked();
    void otherLanguageIsMarked();

private:
    TZuzuva *sheet() { return form()->sheet(); }
    /// The panel's rows of a field, as "gravité|message".
    QStringList panelRows(const QString &label)
    {
        QStringList rows;
        QTreeWidget *list = form()->findChild<CheckPanel *>()->list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = list->topLevelItem(i);
            if (row->text(1) == label)
                rows << row->toolTip(0) + u'|' + row->text(2);
        }
        return rows;
    }
};

void FieldMarksTest::init()
{
    setUpForm();
    sheet()->show(filled());
    // The panel open on a document every rule accepts.
    trigger("Verifier1");
    QApplication::setActiveWindow(form().get());
    QVERIFY(QTest::qWaitForWindowActive(form().get()));
}

void FieldMarksTest::markFollowsTyping_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark"); // "", "Erreur" or "Avertissement"
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("accepted") << "Edit17" << "Zuzuva Agenda" << "" << "";
    QTest::newRow("name with its version") << "Edit17" << "Zuzuva 2.1.0" << "Avertissement" << "le nom s'écrit sans numéro de version, donné dans Version";
    QTest::newRow("day out of range") << "Edit19" << "32" << "Erreur" << "32";
    QTest::newRow("keywords over 250 characters") << "Edit44" << QString(251, u'k') << "Erreur" << "251";
    QTest::newRow("markup, shown as text") << "Edit44" << "<b>gras</b>" << "Erreur" << "<b>";
    QTest::newRow("address without scheme") << "Edit47" << "www.zuzuva.fr" << "Erreur" << "www.zuzuva.fr";
    // clang-format on
}

void FieldMarksTest::markFollowsTyping()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    QFETCH(QString, message);
    QLineEdit *edit = sheet()->edit(qPrintable(field));
    sheet()->showField(field);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Nothing modal, no focus stolen.
    QCOMPARE(QApplication::focusWidget(), edit);
    const FieldDef &def = *FieldTable::find(qPrintable(field));
    QLabel *shown = sheet()->marks().mark(def);
    const QList<Finding> findings = sheet()->marks().findings(def);
    if (mark.isEmpty()) {
        QVERIFY(!shown);
        QVERIFY(findings.isEmpty());
        QCOMPARE(edit->accessibleDescription(), QString());
        QCOMPARE(panelRows(findings.isEmpty() ? QString() : findings[0].label), QStringList());
        return;
    }
    QVERIFY(shown);
    QCOMPARE(shown->accessibleName(), mark);
    QVERIFY2(edit->accessibleDescription().contains(message), qPrintable(edit->accessibleDescription()));
    QCOMPARE(shown->accessibleDescription(), edit->accessibleDescription());
    // A tooltip spells the text; it never reads it as markup.
    QVERIFY(!shown->toolTip().contains(u"<b>"));
    QVERIFY(Qt::mightBeRichText(shown->toolTip()));
    // The error sign is round, the warning sign a triangle: not the same picture.
    const QImage sign = shown->pixmap().toImage();
    const QImage other =
        form()
            ->style()
            ->standardIcon(mark == u"Erreur" ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxCritical)
            .pixmap(16, 16)
            .toImage();
    QVERIFY(sign != other);
    // The panel lists the field's findings as the mark says them.
    QStringList expected;
    for (const Finding &finding : findings)
        expected << PadRules::severityName(finding.severity) + u'|' + finding.message;
    QCOMPARE(panelRows(findings[0].label), expected);
    QCOMPARE(findings[0].severity == Severity::Error, mark == u"Erreur");

    // Mended, the error goes, from the mark and from the panel.
    edit->setText(filled().text(qPrintable(field)));
    const QList<Finding> mended = sheet()->marks().findings(def);
    QCOMPARE(PadRules::errorCount(mended), 0);
    QCOMPARE(sheet()->marks().mark(def) != nullptr, !mended.isEmpty());
    QCOMPARE(panelRows(findings[0].label).size(), mended.size());
}

void FieldMarksTest::tiedFieldIsMarked()
{
    sheet()->showField(QStringLiteral("Edit30"));
    QLineEdit *bytes = sheet()->edit("Edit30");
    bytes->selectAll();
    QTest::keyClicks(bytes, QStringLiteral("1048576"));
    // The sizes in Kb and Mb now disagree with the bytes: their rules read them.
    QVERIFY(sheet()->marks().mark(*FieldTable::find("Edit31")));
    QVERIFY(sheet()->marks().mark(*FieldTable::find("Edit32")));
    QCOMPARE(QApplication::focusWidget(), bytes);
}

void FieldMarksTest::otherLanguageIsMarked()
{
    sheet()->model().addLanguage(QStringLiteral("German"));
    sheet()->showField(QStringLiteral("German/Keywords"));
    auto *keywords = qobject_cast<QLineEdit *>(sheet()->control("German/Keywords"));
    QVERIFY(keywords);
    QTest::keyClicks(keywords, QStringLiteral("Zeit <b>"));
    QCOMPARE(QApplication::focusWidget(), keywords);
    QLabel *shown = sheet()->marks().mark(QStringLiteral("German/Keywords"));
    QVERIFY(shown);
    QCOMPARE(shown->accessibleName(), QStringLiteral("Erreur"));
    // The panel names it by its block, on its language's page.
    const QList<Finding> findings = sheet()->marks().findings(QStringLiteral("German/Keywords"));
    QCOMPARE(findings.value(0).element, QStringLiteral("German/Keywords"));
    QTreeWidget *list = form()->findChild<CheckPanel *>()->list();
    bool listed = false;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        listed |= list->topLevelItem(i)->text(0) == u"Descriptions > German" &&
                  list->topLevelItem(i)->text(2) == findings.value(0).message;
    QVERIFY(listed);
    keywords->setText(QStringLiteral("Zeit"));
    QVERIFY(!sheet()->marks().mark(QStringLiteral("German/Keywords")));
}

QTEST_MAIN(FieldMarksTest)
#include "FieldMarksTest.moc"
