#include "gui/dialogs/THorloge.h"

#include "gui/platform/CommandGuard.h"
#include "gui/widgets/RadioGroup.h"
#include "gui/widgets/SpinButton.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// The displays always use these layouts, so each value has a fixed place.
const QString TimeFormat = QStringLiteral("HH:mm:ss");
const QString DateFormat = QStringLiteral("dd/MM/yyyy");

/// Where a value stands in its display and how far the arrows may take it.
struct Field {
    bool inDate;
    int start;
    int length;
    int minimum;
    int maximum;
};

// In the order of the radio group: "Hr", "Mn", "Jo", "Mo", "An". The bounds
// are deliberately loose (hour 24, day and month 0): "Set" ignores what makes
// no valid date or time.
constexpr Field Fields[] = {
    {false, 0, 2, 0, 24}, {false, 3, 2, 0, 59}, {true, 0, 2, 0, 31}, {true, 3, 2, 0, 12}, {true, 6, 4, 1900, 2099},
};

int readInteger(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw KivroError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text));
    return value;
}

QFont arialFont(int pixels, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

QLabel *display(const QString &panelName, const QString &labelName, const QString &role, int top, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(panelName);
    panel->setGeometry(10, top, 213, 32);
    panel->setStyleSheet(QStringLiteral("#%1 { background: silver; border: 2px inset gray; }").arg(panelName));
    auto *label = new QLabel(panel);
    label->setObjectName(labelName);
    label->setGeometry(2, 2, 209, 28);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(arialFont(23));
    label->setStyleSheet(QStringLiteral("color: black;"));
    // Read as the time or date it shows; the description says which.
    label->setAccessibleDescription(role);
    return label;
}

} // namespace

THorloge::THorloge(Platform &platform, QWidget *parent)
    : QDialog(parent), m_platform(platform), Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("THorloge"));
    setWindowTitle(QStringLiteral("Horloge"));
    setProperty("helpContext", 52);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedSize(277, 156);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 0, 277, 156);
    panel->setStyleSheet(QStringLiteral("#Panel1 { background: black; border: 3px outset gray; }"));

    m_time = display(QStringLiteral("Panel2"), QStringLiteral("Label1"), QStringLiteral("Heure"), 10, panel);
    auto *line = new QLabel(panel);
    line->setObjectName(QStringLiteral("Label4"));
    line->setGeometry(10, 45, 213, 2);
    line->setStyleSheet(QStringLiteral("background: white;"));
    m_date = display(QStringLiteral("Panel3"), QStringLiteral("Label2"), QStringLiteral("Date"), 52, panel);

    auto *spin = new SpinButton(panel);
    spin->setObjectName(QStringLiteral("SpinButton1"));
    spin->setGeometry(231, 10, 36, 74);

    m_choice = new RadioGroup(
        QString(),
        {QStringLiteral("Hr"), QStringLiteral("Mn"), QStringLiteral("Jo"), QStringLiteral("Mo"), QStringLiteral("An")},
        panel);
    m_choice->setObjectName(QStringLiteral("RadioGroup1"));
    m_choice->setAccessibleName(QStringLiteral("Valeur à régler"));
    m_choice->setGeometry(6, 88, 265, 28);
    m_choice->layout()->setContentsMargins(4, 0, 0, 0);
    m_choice->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"
                                           "QRadioButton { color: white; font-weight: bold; }"));

    auto *tzr = new QLabel(QStringLiteral("TZR"), panel);
    tzr->setObjectName(QStringLiteral("Label3"));
    tzr->setGeometry(10, 116, 90, 34);
    tzr->setFont(arialFont(27, true));
    tzr->setStyleSheet(QStringLiteral("color: white;"));

    auto *set = new QPushButton(QStringLiteral("Set"), panel);
    set->setObjectName(QStringLiteral("Button2"));
    set->setGeometry(128, 120, 64, 28);
    auto *close = new QPushButton(QStringLiteral("Fermer"), panel);
    close->setObjectName(QStringLiteral("Button1"));
    close->setGeometry(200, 120, 67, 28);
    // "Set" writes the system clock: no Enter may reach it, from any control.
    // Only a click or Space on the focused button presses a button here.
    for (QPushButton *button : {set, close}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    setTabOrder(m_choice, spin->upButton());
    setTabOrder(spin->upButton(), spin->downButton());
    setTabOrder(spin->downButton(), set);
    setTabOrder(set, close);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &THorloge::Timer1Timer);
    connectCommand(spin, &SpinButton::upClick, m_platform, this, [this] { step(+1); });
    connectCommand(spin, &SpinButton::downClick, m_platform, this, [this] { step(-1); });
    connectCommand(set, &QPushButton::clicked, m_platform, this, [this] { Button2Click(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    close->setFocus();

    FormActivate();
}

bool THorloge::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    else if (event->type() == QEvent::WindowDeactivate)
        FormDeactivate();
    return QDialog::event(event);
}

void THorloge::Timer1Timer()
{
    const QDateTime now = m_platform.now();
    m_time->setText(now.time().toString(TimeFormat));
    m_date->setText(now.date().toString(DateFormat));
}

void THorloge::FormActivate()
{
    Timer1->start();
    Timer1Timer();
    EnReglage = false;
}

void THorloge::FormDeactivate() { Timer1->stop(); }

void THorloge::step(int delta)
{
    const int item = m_choice->itemIndex();
    if (item < 0)
        return;
    const Field &f = Fields[item];
    QLabel *label = f.inDate ? m_date : m_time;
    QString text = label->text();
    int value = readInteger(text.mid(f.start, f.length));
    if (f.length == 4 && value < 100)
        value += 1900;
    value = qBound(f.minimum, value + delta, f.maximum);
    text.replace(f.start, f.length, QStringLiteral("%1").arg(value, f.length, 10, QLatin1Char('0')));
    label->setText(text);
}

void THorloge::Button2Click()
{
    if (!EnReglage) {
        EnReglage = true;
        Timer1->stop();
        return;
    }
    Modifie();
    EnReglage = false;
    Timer1->start();
    Timer1Timer();
}

void THorloge::Modifie()
{
    const QString date = m_date->text();
    const QString time = m_time->text();
    const QDate day(readInteger(date.mid(6, 4)), readInteger(date.mid(3, 2)), readInteger(date.mid(0, 2)));
    const QTime hour(readInteger(time.mid(0, 2)), readInteger(time.mid(3, 2)), readInteger(time.mid(6, 2)));
    if (!day.isValid() || !hour.isValid())
        return; // hour 24, day or month 00, 31 February: nothing to set
    // The shown values are local time; the system's zone rules give the UTC instant.
    const QDateTime local(day, hour, Qt::LocalTime);
    if (!local.isValid() || local.time() != hour)
        return; // a local time skipped by a daylight saving change
    // A refusal by the system leaves the clock as it was; the display shows it on the next tick.
    m_platform.setSystemTime(local.toUTC());
}
