#include "platform/QtPlatform.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

// The real platform's boxes, built as they are shown but never shown.
class QtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void boxesShowText_data();
    void boxesShowText();
};

void QtPlatformTest::boxesShowText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // What a field or a file name may hold: none of it may become a link,
    // a picture or formatting.
    const QList<std::pair<const char *, QString>> texts{
        {"link to a program", QStringLiteral("<a href=\"file:///usr/bin/xterm\">Cliquez</a>")},
        {"local picture", QStringLiteral("<img src=\"/any/path\">")},
        {"formatting", QStringLiteral("<b>Kivro</b> &amp; <i>fils</i><br>fin")},
        {"file name", QStringLiteral("Impossible de créer le fichier /tmp/<h1>titre</h1>.pml")},
    };
    for (const char *box : {"question", "warning", "error", "input"}) {
        for (const auto &[name, text] : texts)
            QTest::addRow("%s, %s", box, name) << QString::fromLatin1(box) << text;
    }
}

void QtPlatformTest::boxesShowText()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QMessageBox message;
    QInputDialog input;
    QDialog *dialog = &message;
    if (box == u"question") {
        QtPlatform::prepareQuestion(message, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    } else if (box == u"warning") {
        QtPlatform::prepareQuestion(message, text, QMessageBox::Ok);
    } else if (box == u"error") {
        QtPlatform::prepareError(message, text);
    } else {
        QtPlatform::prepareInput(input, QStringLiteral("Chemin cml par défaut"), text, text);
        QCOMPARE(input.textValue(), text);
        dialog = &input;
    }
    if (dialog == &message)
        QCOMPARE(message.textFormat(), Qt::PlainText);

    // The label that carries the text shows it character for character.
    int shown = 0;
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue; // the icon
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), text);
        ++shown;
    }
    QCOMPARE(shown, 1);
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(QtPlatformTest)
#include "QtPlatformTest.moc"
