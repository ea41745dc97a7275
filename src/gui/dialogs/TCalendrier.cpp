/*
 * Shows one month of days and keeps the calendar's selected date as the only state that matters.
 * The two month buttons and the page keys change that date through stepMonth, and each change of
 * it comes back through selectionChanged to Calendar1Change, which rewrites the month label. An
 * event filter on the grid and the three buttons sees key presses before those widgets do, so page
 * keys and Escape work from all four, and arrow keys cannot turn the page.
 */
#include "gui/dialogs/TCalendrier.h"

#include "gui/platform/Platform.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

TCalendrier::TCalendrier(Platform &platform, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TCalendrier"));
    setWindowTitle(QStringLiteral("Calendrier"));
    setProperty("helpContext", 51);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    resize(369, 246);

    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setFixedHeight(96);
    // The #Panel1 selector keeps the teal and the inset border on the bar itself; a bare rule
    // would also reach the buttons and label inside it.
    bar->setStyleSheet(QStringLiteral("#Panel1 { background: teal; border: 2px inset #004040; }"));

    auto *back = new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), QStringLiteral("Mois"), bar);
    back->setObjectName(QStringLiteral("BitBtn1"));
    back->setAccessibleName(QStringLiteral("Mois précédent"));
    auto *forward = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("Mois"), bar);
    forward->setObjectName(QStringLiteral("BitBtn2"));
    forward->setAccessibleName(QStringLiteral("Mois suivant"));
    forward->setLayoutDirection(Qt::RightToLeft); // picture to the right of the caption
    auto *close = new QPushButton(QStringLiteral("Fermer"), bar);
    close->setObjectName(QStringLiteral("Button1"));

    m_label = new QLabel(QStringLiteral("1998"), bar);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(23);
    font.setBold(true);
    m_label->setFont(font);
    m_label->setStyleSheet(QStringLiteral("color: red;"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addStretch();
    buttons->addWidget(forward);
    auto *barLayout = new QVBoxLayout(bar);
    barLayout->setContentsMargins(10, 8, 10, 6);
    barLayout->addLayout(buttons);
    barLayout->addWidget(m_label);

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("Calendar1"));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setNavigationBarVisible(false); // the bar above steps the months
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    // The bar's 96 pixels and these 150 make up the 246 the dialog opens with. When the window is
    // enlarged, the grid keeps its size at the top left and the stretch below takes the rest.
    m_calendar->setFixedSize(369, 150);
    m_calendar->setStyleSheet(QStringLiteral("QTableView { background: lime; alternate-background-color: lime; }"));
    m_calendar->setSelectedDate(platform.now().date());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_calendar, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();

    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &TCalendrier::Calendar1Change);
    connect(back, &QPushButton::clicked, this, [this] { stepMonth(-1); });
    connect(forward, &QPushButton::clicked, this, [this] { stepMonth(+1); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // QCalendarWidget does not expose its table view, so it is looked up by type. The view holds
    // the keyboard focus, so the filter has to sit on it and not on the calendar.
    m_grid = m_calendar->findChild<QTableView *>();
    for (QWidget *w :
         {m_grid, static_cast<QWidget *>(back), static_cast<QWidget *>(forward), static_cast<QWidget *>(close)})
        w->installEventFilter(this);
    setTabOrder(m_grid, back);
    setTabOrder(back, close);
    setTabOrder(close, forward);
    m_grid->setFocus();

    // The date was selected before selectionChanged was connected, so the label still shows its
    // initial text and needs this first call.
    Calendar1Change();
}

void TCalendrier::Calendar1Change()
{
    m_label->setText(QLocale().toString(m_calendar->selectedDate(), QStringLiteral("MMMM  yyyy")));
}

bool TCalendrier::leavesShownMonth(int key) const
{
    // The grid would turn the page; here the arrows move the day within the month on show.
    int days = 0;
    switch (key) {
    case Qt::Key_Left:
        days = -1;
        break;
    case Qt::Key_Right:
        days = 1;
        break;
    case Qt::Key_Up:
        days = -7;
        break;
    case Qt::Key_Down:
        days = 7;
        break;
    default:
        return false;
    }
    // In a right-to-left layout the left arrow leads to the next day. Up and Down move by whole
    // weeks and keep their sign.
    if (m_grid->isRightToLeft() && qAbs(days) == 1)
        days = -days;
    // With 30 January selected and January on show, Down gives 6 February: the months differ, so
    // the key is swallowed and the day stays on the 30th.
    const QDate target = m_calendar->selectedDate().addDays(days);
    return target.month() != m_calendar->monthShown() || target.year() != m_calendar->yearShown();
}

// addMonths falls back to the last day of a shorter month: 31 January becomes 28 or 29 February,
// and stepping back from 28 February gives 28 January, not the 31st.
void TCalendrier::stepMonth(int months) { m_calendar->setSelectedDate(m_calendar->selectedDate().addMonths(months)); }

bool TCalendrier::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Taken here, so that the grid does not step a second time on its own.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == m_grid && leavesShownMonth(key))
            return true;
        switch (key) {
        case Qt::Key_PageDown:
            stepMonth(+1);
            return true;
        case Qt::Key_PageUp:
            stepMonth(-1);
            return true;
        case Qt::Key_Escape:
            reject();
            return true;
        default:
            break;
        }
    }
    // Arrows that stay within the month end up here unconsumed, and the grid moves the day itself.
    return QDialog::eventFilter(watched, event);
}
