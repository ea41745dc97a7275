#include "FakePlatform.h"
#include "TestDir.h"
#include "core/calc/PocketEngine.h"
#include "core/text/KivroError.h"
#include "gui/dialogs/TPocket.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class PocketTest : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void format_data();
    void format();
    void read_data();
    void read();
    void typedKeysPressButtons();
    void errorBoxKeepsDisplay();
    void openingResetsButKeepsNewEntry();
    void escapeCloses();

private:
    FakePlatform m_platform;
    PocketEngine m_engine;
};

namespace {

/// Presses the engine's keys as the calculator's keyboard names them
/// (S square root, X reciprocal, C clear); returns the first error's message.
QString press(PocketEngine &engine, const QString &keys)
{
    try {
        for (const QChar k : keys) {
            if (k.isDigit())
                engine.digit(k.digitValue());
            else if (k == u',')
                engine.comma();
            else if (k == u'=')
                engine.equals();
            else if (k == u'S')
                engine.squareRoot();
            else if (k == u'X')
                engine.reciprocal();
            else if (k == u'C')
                engine.reset();
            else
                engine.applyOperator(k);
        }
    } catch (const KivroError &e) {
        return e.message();
    }
    return {};
}

const QString BadNumber = QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte");
const QString DivByZero = QStringLiteral("Division par zéro en virgule flottante");
const QString Invalid = QStringLiteral("Opération en virgule flottante incorrecte");
const QString Overflow = QStringLiteral("Débordement en virgule flottante");

} // namespace

void PocketTest::keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("error");
    // clang-format off
    QTest::newRow("divide") << "7/2=" << "3,5" << QString();
    QTest::newRow("equals") << "2+3=" << "5" << QString();
    QTest::newRow("equals again repeats") << "2+3==" << "10" << QString();
    QTest::newRow("operator applies pending") << "2+3=*4=" << "40" << QString();
    QTest::newRow("root replaces accumulator") << "2+9S=" << "6" << QString();
    QTest::newRow("clear then subtract") << "C8-3=" << "5" << QString();
    QTest::newRow("first equals on empty") << "C=" << "" << QString();
    QTest::newRow("first equals on no number") << ",,=" << "" << QString();
    QTest::newRow("two commas") << "4S,,+" << "2,," << BadNumber.arg("2,,");
    QTest::newRow("comma after result") << "2+3=," << "5," << QString();
    QTest::newRow("digit after result comma") << "2+3=,7" << "7" << QString();
    QTest::newRow("new entry carried over reset") << "2+3=C,5" << "5" << QString();
    QTest::newRow("reciprocal of zero") << "0X" << "0" << DivByZero;
    QTest::newRow("reciprocal unshortened") << "3X" << "0,333333333333333" << QString();
    QTest::newRow("result shortened") << "1/3=" << "0,3333333333333" << QString();
    QTest::newRow("divide by zero") << "5/0=" << "0" << DivByZero;
    QTest::newRow("zero by zero") << "0/0=" << "0" << Invalid;
    QTest::newRow("root of negative") << "2-3=S" << "-1" << Invalid;
    QTest::newRow("overflow") << "99999999999999999999*====" << "1E160" << Overflow;
    QTest::newRow("huge result in E form") << "99999999999999999999*=" << "1E40" << QString();
    QTest::newRow("reciprocal of empty") << "X" << "" << BadNumber.arg("");
    QTest::newRow("negative zero") << "0-1=*0=" << "0" << QString();
    // clang-format on
}

void PocketTest::keys()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);
    QFETCH(QString, error);
    PocketEngine engine;
    const QString failure = press(engine, keys);
    QCOMPARE(failure, error);
    // A failing step stops the sequence; the display is what it was before it.
    QCOMPARE(engine.display(), display);
}

void PocketTest::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("general");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("integer") << 100.0 << "100" << "100";
    QTest::newRow("decimal") << -2.5 << "-2,5" << "-2,5";
    QTest::newRow("binary noise") << 0.1 + 0.2 << "0,3" << "0,3";
    QTest::newRow("big") << 1e20 << "1E20" << "1E20";
    QTest::newRow("small") << 1.5e-7 << "1,5E-7" << "1,5E-7";
    QTest::newRow("1E-4 is fixed") << 0.0001 << "0,0001" << "0,0001";
    QTest::newRow("below 1E-4") << 0.00009 << "9E-5" << "9E-5";
    QTest::newRow("15 integer digits") << 123456789012345.0 << "123456789012345" << "123456789012345";
    QTest::newRow("16 integer digits") << 1234567890123456.0 << "1,23456789012346E15" << "1,2345678901E15";
    QTest::newRow("15 significant") << 1.0 / 3 << "0,333333333333333" << "0,3333333333333";
    QTest::newRow("rounds last digit") << 2.0 / 3 << "0,666666666666667" << "0,6666666666667";
    QTest::newRow("negative shortened") << -1.0 / 3 << "-0,333333333333333" << "-0,333333333333";
    QTest::newRow("zero") << 0.0 << "0" << "0";
    // clang-format on
}

void PocketTest::format()
{
    QFETCH(double, value);
    QFETCH(QString, general);
    QFETCH(QString, result);
    QCOMPARE(PocketEngine::formatGeneral(value), general);
    QCOMPARE(PocketEngine::formatResult(value), result);
    QVERIFY(result.size() <= 15 || !result.contains(u','));
    // The next step reads its operand back from the display.
    const double back = PocketEngine::readNumber(result);
    QVERIFY2(qAbs(back - value) <= qAbs(value) * 1e-10, qPrintable(result));
}

void PocketTest::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "3,5" << true << 3.5;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("trailing comma") << "5," << true << 5.0;
    QTest::newRow("exponent") << "1,5E-7" << true << 1.5e-7;
    QTest::newRow("negative") << "-2" << true << -2.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("two commas") << ",," << false << 0.0;
    QTest::newRow("dot") << "1.5" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("beyond double") << "1E400" << false << 0.0;
}

void PocketTest::read()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    try {
        QCOMPARE(PocketEngine::readNumber(text), value);
        QVERIFY(valid);
    } catch (const KivroError &e) {
        QVERIFY(!valid);
        QCOMPARE(e.message(), BadNumber.arg(text));
    }
}

void PocketTest::typedKeysPressButtons()
{
    TPocket pocket(m_platform, m_engine);
    auto *display = pocket.findChild<QLabel *>(QStringLiteral("Label1"));
    QTest::keyClicks(&pocket, QStringLiteral("12+3="));
    QCOMPARE(display->text(), QStringLiteral("15"));
    // Keys work whichever button has the focus, "sqr" and "1/x" included.
    pocket.findChild<QPushButton *>(QStringLiteral("Button17"))->setFocus();
    QTest::keyClicks(pocket.focusWidget(), QStringLiteral("c4s"));
    QCOMPARE(display->text(), QStringLiteral("2"));
    QTest::keyClicks(pocket.focusWidget(), QStringLiteral("X*6="));
    QCOMPARE(display->text(), QStringLiteral("3"));
    QTest::keyClicks(pocket.focusWidget(), QStringLiteral("C1.5+1="));
    QCOMPARE(display->text(), QStringLiteral("2,5"));
    QVERIFY(m_platform.problems().isEmpty());
}

void PocketTest::errorBoxKeepsDisplay()
{
    m_platform.reset();
    m_platform.expectError(DivByZero);
    TPocket pocket(m_platform, m_engine);
    auto *display = pocket.findChild<QLabel *>(QStringLiteral("Label1"));
    QTest::keyClicks(&pocket, QStringLiteral("6/0="));
    QCOMPARE(display->text(), QStringLiteral("0"));
    // The pending "/" survives the failed step.
    QTest::keyClicks(&pocket, QStringLiteral("2="));
    QCOMPARE(display->text(), QStringLiteral("3"));
    QVERIFY2(m_platform.problems().isEmpty(), qPrintable(m_platform.problems().join(u'\n')));
}

void PocketTest::openingResetsButKeepsNewEntry()
{
    {
        TPocket pocket(m_platform, m_engine);
        QTest::keyClicks(&pocket, QStringLiteral("2+3="));
    }
    TPocket pocket(m_platform, m_engine);
    auto *display = pocket.findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(display->text(), QString());
    QVERIFY(pocket.engine().nouvelleSaisie());
    QTest::keyClicks(&pocket, QStringLiteral("4="));
    QCOMPARE(display->text(), QStringLiteral("4")); // no pending "+" survived
    QCOMPARE(pocket.focusWidget(), pocket.findChild<QPushButton *>(QStringLiteral("Button11")));
}

void PocketTest::escapeCloses()
{
    TPocket pocket(m_platform, m_engine);
    pocket.setResult(-1);
    QTest::keyClick(pocket.findChild<QPushButton *>(QStringLiteral("Button11")), Qt::Key_Escape);
    QCOMPARE(pocket.result(), int(QDialog::Rejected));
}

QTEST_MAIN(PocketTest)
#include "PocketTest.moc"
