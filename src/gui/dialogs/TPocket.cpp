#include "gui/dialogs/TPocket.h"

#include "core/calc/PocketEngine.h"
#include "gui/platform/CommandGuard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

constexpr int ButtonWidth = 34;
constexpr int ButtonHeight = 33;
constexpr int Left = 14;
constexpr int Top = 63;
constexpr int ColumnStep = 40;
constexpr int RowStep = 38;

/// The button a typed character presses, by its number; -1 for none.
int buttonForCharacter(QChar c)
{
    if (c.isDigit() && c.unicode() < 128)
        return c.unicode() - u'0';
    switch (c.toUpper().unicode()) {
    case u',':
    case u'.':
        return 10;
    case u'=':
        return 11;
    case u'+':
        return 12;
    case u'-':
        return 13;
    case u'*':
        return 14;
    case u'/':
        return 15;
    case u'X':
        return 16;
    case u'S':
        return 17;
    case u'C':
        return 18;
    default:
        return -1;
    }
}

} // namespace

TPocket::TPocket(Platform &platform, PocketEngine &engine, QWidget *parent)
    : QDialog(parent), m_platform(platform), m_engine(engine)
{
    setObjectName(QStringLiteral("TPocket"));
    setWindowTitle(QStringLiteral("Calculatrice"));
    setProperty("helpContext", 53);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedSize(342, 219);
    setAutoFillBackground(true);
    QPalette teal = palette();
    teal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    setPalette(teal);

    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setGeometry(0, 0, 342, 49);
    bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->setStyleSheet(QStringLiteral("#Panel1 { background: white; border: 1px inset gray; }"));

    auto *frame = new QFrame(bar);
    frame->setObjectName(QStringLiteral("Panel2"));
    frame->setGeometry(4, 4, 185, 41);
    frame->setStyleSheet(QStringLiteral("#Panel2 { background: navy; border: 4px inset #000060; }"));

    m_display = new QLabel(frame);
    m_display->setObjectName(QStringLiteral("Label1"));
    m_display->setGeometry(4, 4, 177, 33);
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setStyleSheet(QStringLiteral("background: silver; color: black; padding-right: 3px;"));
    QFont displayFont(QStringLiteral("Arial"));
    displayFont.setStyleHint(QFont::SansSerif);
    displayFont.setPixelSize(14); // room for an unshortened reciprocal
    displayFont.setBold(true);
    m_display->setFont(displayFont);
    // Read as its value; the description says what it is.
    m_display->setAccessibleDescription(QStringLiteral("Affichage"));

    auto *strip = new QLabel(bar);
    strip->setObjectName(QStringLiteral("Label2"));
    strip->setGeometry(192, 20, 147, 9);
    strip->setStyleSheet(QStringLiteral("background: red;"));

    PocketEngine &e = m_engine;
    const QString digits = QStringLiteral("1234567890");
    const int digitColumns[] = {1, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    const int digitRows[] = {3, 2, 2, 2, 1, 1, 1, 0, 0, 0};
    for (int d = 0; d <= 9; ++d)
        connectStep(addButton(d, QString::number(d), digitColumns[d], digitRows[d]), [&e, d] { e.digit(d); });
    connectStep(addButton(10, QStringLiteral(","), 0, 3), [&e] { e.comma(); });
    QPushButton *equals = addButton(11, QStringLiteral("="), 2, 3);
    connectStep(equals, [&e] { e.equals(); });
    const QString operators = QStringLiteral("+-*/");
    for (int i = 0; i < 4; ++i) {
        const QChar op = operators.at(i);
        connectStep(addButton(12 + i, op, 3, i), [&e, op] { e.applyOperator(op); });
    }
    connectStep(addButton(16, QStringLiteral("1/x"), 4, 0), [&e] { e.reciprocal(); });
    connectStep(addButton(17, QStringLiteral("sqr"), 4, 1), [&e] { e.squareRoot(); });
    connectStep(addButton(18, QStringLiteral("C"), 4, 2), [this] { FormActivate(); });
    QPushButton *close = addButton(19, QStringLiteral("Fermer"), 0, 3);
    close->setGeometry(342 - Left - 74, Top + 3 * RowStep, 74, ButtonHeight);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Symbols a screen reader would read out as punctuation, or not at all.
    const std::pair<int, const char *> spoken[] = {{10, "Virgule"}, {11, "Égal"},           {12, "Plus"},
                                                   {13, "Moins"},   {14, "Multiplier par"}, {15, "Diviser par"},
                                                   {16, "Inverse"}, {17, "Racine carrée"},  {18, "Effacer"}};
    for (const auto &[number, name] : spoken)
        findChild<QPushButton *>(QStringLiteral("Button%1").arg(number))->setAccessibleName(QString::fromUtf8(name));

    // Tab order row by row, as the keys are laid out.
    const int order[] = {7, 8, 9, 12, 16, 4, 5, 6, 13, 17, 1, 2, 3, 14, 18, 10, 0, 11, 15, 19};
    for (int i = 1; i < 20; ++i)
        setTabOrder(findChild<QPushButton *>(QStringLiteral("Button%1").arg(order[i - 1])),
                    findChild<QPushButton *>(QStringLiteral("Button%1").arg(order[i])));

    FormActivate();
}

QPushButton *TPocket::addButton(int number, const QString &caption, int column, int row)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("Button%1").arg(number));
    button->setGeometry(Left + column * ColumnStep, Top + row * RowStep, ButtonWidth, ButtonHeight);
    return button;
}

template <typename F> void TPocket::connectStep(QPushButton *button, F step)
{
    connectCommand(button, &QPushButton::clicked, m_platform, this, [this, step] {
        step(); // a failing step leaves the display as it was
        showDisplay();
    });
}

void TPocket::FormActivate()
{
    engine().reset();
    showDisplay();
    findChild<QPushButton *>(QStringLiteral("Button11"))->setFocus();
}

void TPocket::showDisplay()
{
    const QString text = engine().display();
    // A long entry or an unshortened reciprocal gets a smaller font rather than being cut.
    QFont font = m_display->font();
    const int room = m_display->contentsRect().width() - 4;
    for (int pixels = 14; pixels >= 8; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    m_display->setFont(font);
    m_display->setText(text);
}

void TPocket::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const int number = text.size() == 1 ? buttonForCharacter(text.at(0)) : -1;
    if (number < 0) {
        QDialog::keyPressEvent(event); // Escape closes, Enter presses the focused button
        return;
    }
    findChild<QPushButton *>(QStringLiteral("Button%1").arg(number))->click();
}
