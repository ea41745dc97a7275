#include "SheetFixture.h"
#include "core/check/PadRules.h"
#include "gui/dialogs/TOs.h"
#include "gui/sheet/TZuzuva.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class OsTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dialog();
    void reading_data();
    void reading();
    void writing_data();
    void writing();
};

void OsTest::init() { setUpSheet(); }

void OsTest::cleanup() { tearDownSheet(); }

void OsTest::dialog()
{
    TOs os;
    os.show();
    QCOMPARE(os.windowTitle(), QStringLiteral("Système supportés"));
    QCOMPARE(os.size(), QSize(413, 184));
    QCOMPARE(os.Button1->text(), QStringLiteral("Annuler"));
    QCOMPARE(os.Button2->text(), QStringLiteral("OK"));
    QVERIFY(!os.Button1->isDefault() && !os.Button2->isDefault());
    QCOMPARE(os.focusWidget(), os.Button1);
    QCOMPARE(os.Button1->nextInFocusChain(), os.Button2);
    const QStringList captions{"Win 95",   "Win 98",   "Win Me", "Win NT 4",    "Win 2000",   "Win XP", "Linux",
                               "Mac OS 9", "Mac OS X", "Unix",   "Windows 3.1", "Windows CE", "MS/DOS", "OS/2"};
    for (int i = 0; i < TOs::SystemCount; ++i) {
        QCOMPARE(os.CheckBox[i]->objectName(), QStringLiteral("CheckBox%1").arg(i + 1));
        QCOMPARE(os.CheckBox[i]->text(), captions.at(i));
        QVERIFY(!os.CheckBox[i]->isChecked());
        // Three columns of six, six and two, each from the top.
        QCOMPARE(os.CheckBox[i]->x(), os.CheckBox[i / 6 * 6]->x());
        QCOMPARE(os.CheckBox[i]->y(), os.CheckBox[i % 6]->y());
        QVERIFY(os.rect().contains(os.CheckBox[i]->geometry()));
    }
    QVERIFY(os.CheckBox[6]->x() > os.CheckBox[0]->x() && os.CheckBox[12]->x() > os.CheckBox[6]->x());
    QVERIFY(os.Button2->y() > os.Button1->y());
    QVERIFY(os.Button1->x() > os.CheckBox[12]->x());
}

void OsTest::reading_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<int>>("ticked");
    QTest::newRow("Win95/98/Me") << "Win95/98/Me" << QList<int>{1, 2, 3};
    QTest::newRow("plain substrings, any case") << "windows xp, linux" << QList<int>{6, 7};
    QTest::newRow("the format's MS-DOS") << "Win98/MS-DOS" << QList<int>{2, 13};
    QTest::newRow("former later form /OS 2 ticks no OS/2") << "MS/DOS/OS 2" << QList<int>{13};
    QTest::newRow("WinNT") << "WinNT" << QList<int>{4};
    QTest::newRow("N and T in a row") << "maintenant" << QList<int>{4};
    QTest::newRow("unix contains no linux") << "unix" << QList<int>{10};
    QTest::newRow("all fourteen as the dialog once wrote them")
        << "Win95/98/Me/NT/2000/XP/Linux/Mac OS 9/Mac OS X/Unix/Win3.1/WinCE/MS-DOS/OS 2"
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    QTest::newRow("windows 3.1 and ce") << "win3.1, wince, os/2, mac os x" << QList<int>{9, 11, 12, 14};
    QTest::newRow("names no system") << "Amiga" << QList<int>{};
    QTest::newRow("all fourteen as the format names them")
        << "Win95,Win98,WinME,WinNT 4.x,Windows2000,WinXP,Linux,Mac OS 9,Mac OS X,Unix,Win 3.1x,Windows CE,MS-DOS,OS/2"
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
}

void OsTest::reading()
{
    QFETCH(QString, field);
    QFETCH(QList<int>, ticked);
    m_sheet->edit("Edit24")->setText(field);
    QList<int> seen;
    m_fake->answerModal([&](QDialog &dialog) {
        auto &os = static_cast<TOs &>(dialog);
        for (int i = 0; i < TOs::SystemCount; ++i) {
            if (os.CheckBox[i]->isChecked())
                seen.append(i + 1);
        }
        os.Button1->click();
        return dialog.result();
    });
    m_sheet->SpeedButton3Click();
    QCOMPARE(seen, ticked);
    QCOMPARE(m_sheet->edit("Edit24")->text(), field);
}

void OsTest::writing_data()
{
    QTest::addColumn<QList<int>>("tick");
    QTest::addColumn<QString>("close"); // "ok", "annuler", "escape", "closebox"
    QTest::addColumn<QString>("field");
    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    // The format's names, separated by commas: what the check and download sites take.
    QTest::newRow("all fourteen")
        << all << "ok"
        << "Win95,Win98,WinME,WinNT 4.x,Windows2000,WinXP,Linux,Mac OS 9,Mac OS X,Unix,Win 3.1x,Windows CE,MS-DOS,OS/2";
    QTest::newRow("MS/DOS with OS/2") << QList<int>{13, 14} << "ok"
                                      << "MS-DOS,OS/2";
    QTest::newRow("OS/2 alone") << QList<int>{14} << "ok"
                                << "OS/2";
    QTest::newRow("Windows prefixes") << QList<int>{4, 11, 12} << "ok"
                                      << "WinNT 4.x,Win 3.1x,Windows CE";
    QTest::newRow("Mac first") << QList<int>{8, 7} << "ok"
                               << "Linux,Mac OS 9";
    QTest::newRow("nothing ticked keeps the field") << QList<int>{} << "ok"
                                                    << "ancien";
    QTest::newRow("Annuler") << all << "annuler"
                             << "ancien";
    QTest::newRow("Escape") << all << "escape"
                            << "ancien";
    QTest::newRow("close box") << all << "closebox"
                               << "ancien";
}

void OsTest::writing()
{
    QFETCH(QList<int>, tick);
    QFETCH(QString, close);
    QFETCH(QString, field);
    m_sheet->edit("Edit24")->setText(QStringLiteral("ancien"));
    m_sheet->ProgModifie = false;
    m_fake->answerModal([&](QDialog &dialog) {
        auto &os = static_cast<TOs &>(dialog);
        for (int box : tick)
            os.CheckBox[box - 1]->click();
        if (close == u"ok")
            os.Button2->click();
        else if (close == u"annuler")
            os.Button1->click();
        else if (close == u"escape")
            QTest::keyClick(&os, Qt::Key_Escape);
        return dialog.result();
    });
    m_sheet->SpeedButton3Click();
    QCOMPARE(m_sheet->edit("Edit24")->text(), field);
    QCOMPARE(m_sheet->ProgModifie, field != u"ancien");
    if (field != u"ancien") {
        for (const Finding &finding : PadRules::checkDocument(m_sheet->document(), QDate(2026, 4, 10))) {
            if (finding.field == u"Edit24")
                QFAIL(qPrintable(finding.message));
        }
    }
}

QTEST_MAIN(OsTest)
#include "OsTest.moc"
