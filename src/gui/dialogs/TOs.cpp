#include "gui/dialogs/TOs.h"

#include "core/format/PadSystems.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/// Columns hold up to this many boxes, so that the longest list fits a small screen.
constexpr int kMaxRows = 22;
/// The names no box shows take up to this many lines, then scroll: a field has no length limit.
constexpr int kOthersLines = 12;

} // namespace

TOs::TOs(PadVersion version, QWidget *parent)
    : QDialog(parent), Button1(new QPushButton(QStringLiteral("Annuler"))),
      Button2(new QPushButton(QStringLiteral("OK"))), m_boxes(new QGridLayout), m_othersArea(new QScrollArea),
      m_othersLabel(new QLabel), m_version(version)
{
    setObjectName(QStringLiteral("Os"));
    setWindowTitle(QStringLiteral("Système supportés"));
    // The systems belong to "Infos Logiciel": its help topic.
    setProperty("helpContext", 72);

    const QStringList &systems = PadSystems::systems(version);
    const int columns = (int(systems.size()) + kMaxRows - 1) / kMaxRows;
    const int rows = (int(systems.size()) + columns - 1) / columns;
    m_boxes->setVerticalSpacing(2);
    m_boxes->setHorizontalSpacing(16);
    for (const QString &name : systems) {
        // A name is shown as written: an ampersand is no shortcut mark.
        auto *box = new QCheckBox(QString(name).replace(u'&', QStringLiteral("&&")));
        box->setObjectName(QStringLiteral("CheckBox%1").arg(CheckBox.size() + 1));
        m_boxes->addWidget(box, int(CheckBox.size()) % rows, int(CheckBox.size()) / rows, Qt::AlignTop);
        CheckBox << box;
    }

    m_othersLabel->setObjectName(QStringLiteral("others"));
    m_othersLabel->setTextFormat(Qt::PlainText);
    m_othersLabel->setWordWrap(true);
    m_othersLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_othersArea->setObjectName(QStringLiteral("othersArea"));
    m_othersArea->setFrameShape(QFrame::NoFrame);
    m_othersArea->setWidgetResizable(true);
    m_othersArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_othersArea->setWidget(m_othersLabel);
    // As wide as the boxes, however long the names: they wrap instead of widening the dialog.
    m_othersArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_othersArea->hide();

    auto *left = new QVBoxLayout;
    left->addLayout(m_boxes);
    left->addWidget(m_othersArea);
    left->addStretch();

    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    // Both are cancel buttons: Enter presses neither.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    auto *buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(12, 10, 12, 10);
    main->setSpacing(16);
    main->addLayout(left, 1);
    main->addLayout(buttons);

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, CheckBox.first());
    for (qsizetype i = 1; i < CheckBox.size(); ++i)
        setTabOrder(CheckBox[i - 1], CheckBox[i]);
    Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TOs::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TOs::Button2Click);

    fitToContents();
}

void TOs::Init(const QString &text)
{
    m_text = text;
    const PadSystems::Reading reading = PadSystems::read(text, m_version);
    const QStringList &systems = PadSystems::systems(m_version);
    for (qsizetype i = 0; i < CheckBox.size(); ++i) {
        if (reading.listed.contains(systems[i]))
            CheckBox[i]->setChecked(true);
    }
    m_others = reading.others;
    m_othersLabel->setText(QStringLiteral("autres : ") + m_others.join(QStringLiteral(", ")));
    m_othersArea->setVisible(!m_others.isEmpty());
    m_initialTicks = ticks();
    fitToContents();
}

void TOs::Result(QString &text) const
{
    text.clear();
    if (!m_accepted)
        return;
    // Boxes as they were: the field keeps its own spelling and separators.
    if (ticks() == m_initialTicks) {
        text = m_text;
        return;
    }
    const QStringList &systems = PadSystems::systems(m_version);
    QStringList names;
    for (qsizetype i = 0; i < CheckBox.size(); ++i) {
        if (CheckBox[i]->isChecked())
            names << systems[i];
    }
    text = (names + m_others).join(u',');
}

void TOs::Button1Click() { reject(); }

void TOs::Button2Click()
{
    m_accepted = true;
    accept();
}

void TOs::reject()
{
    m_accepted = false;
    QDialog::reject();
}

QList<bool> TOs::ticks() const
{
    QList<bool> ticked;
    for (const QCheckBox *box : CheckBox)
        ticked << box->isChecked();
    return ticked;
}

void TOs::fitToContents()
{
    if (!m_others.isEmpty()) {
        const int needed = m_othersLabel->heightForWidth(m_boxes->sizeHint().width());
        const int most = kOthersLines * m_othersLabel->fontMetrics().lineSpacing();
        m_othersArea->setFixedHeight(std::min(needed, most));
        // A stop for the keyboard only where there is something to scroll.
        m_othersArea->setFocusPolicy(needed > most ? Qt::StrongFocus : Qt::NoFocus);
    }
    QLayout &main = *layout();
    main.activate();
    setFixedSize(main.totalSizeHint());
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
