/*
 * Dialog that edits a list of operating systems as check boxes. Init() ticks the boxes whose
 * search word occurs in the given text, the user changes them, and Result() builds the new text
 * from the ticked ones. The kSystems table drives all three steps, so its order sets the layout
 * and the order of the names written. Result() gives text only after OK.
 */
#include "settings/TOs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>

namespace {

struct SystemDef {
    const char *caption;
    const char *search; ///< ticks the box when found in the upper-cased field
    const char *first;  ///< written when it is the first ticked box
    const char *later;  ///< written after an earlier ticked box
};

// Search words must be in capitals, since Init() looks for them in the upper-cased text.
const SystemDef kSystems[TOs::SystemCount] = {
    {"Win 95", "95", "Win95", nullptr}, // always first when ticked
    {"Win 98", "98", "Win98", "/98"},
    {"Win Me", "ME", "WinMe", "/Me"},
    {"Win NT 4", "NT", "WinNT", "/NT"},
    {"Win 2000", "2000", "Win2000", "/2000"},
    {"Win XP", "XP", "WinXP", "/XP"},
    {"Linux", "LINUX", "Linux", "/Linux"},
    {"Mac OS 9", "OS 9", "Mac OS 9", "/Mac OS 9"},
    {"Mac OS X", "OS X", "Mac OS X", "/Mac OS X"},
    {"Unix", "UNIX", "Unix", "/Unix"},
    {"Windows 3.1", "WIN3.1", "Win3.1", "/Win3.1"},
    {"Windows CE", "WINCE", "WinCE", "/WinCE"},
    {"MS/DOS", "MS/DOS", "MS/DOS", "/MS-DOS"},
    {"OS/2", "OS/2", "OS/2", "/OS 2"},
};

constexpr int kRows = 6;

/// Capitals of a to z only: accented letters stay as they are.
QString upperAscii(QString text)
{
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return text;
}

} // namespace

TOs::TOs(QWidget *parent)
    : QDialog(parent), Button1(new QPushButton(QStringLiteral("Annuler"))),
      Button2(new QPushButton(QStringLiteral("OK")))
{
    setObjectName(QStringLiteral("Os"));
    setWindowTitle(QStringLiteral("Système supportés"));
    // The systems belong to "Infos Logiciel": its help topic.
    setProperty("helpContext", 72);
    setFixedSize(413, 184);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(16);
    for (int i = 0; i < SystemCount; ++i) {
        CheckBox[i] = new QCheckBox(QString::fromUtf8(kSystems[i].caption));
        CheckBox[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // Fills column by column: index 7 goes to row 1, column 1.
        grid->addWidget(CheckBox[i], i % kRows, i / kRows);
    }
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    // Both are cancel buttons: Enter presses neither.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    grid->addWidget(Button1, kRows - 2, 3);
    grid->addWidget(Button2, kRows - 1, 3);
    grid->setColumnStretch(2, 1);

    // The widgets have joined the dialog through the grid by now, which setTabOrder() needs as it
    // links widgets of one window.
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, CheckBox[0]);
    for (int i = 1; i < SystemCount; ++i)
        setTabOrder(CheckBox[i - 1], CheckBox[i]);
    Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TOs::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TOs::Button2Click);

    // Relies on the fixed size set above: the middle of the dialog is subtracted from the middle
    // of the screen.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

// Only ticks boxes, so ticks from an earlier call remain. "WinXP/Linux" ticks Win XP and Linux.
void TOs::Init(const QString &text)
{
    const QString upper = upperAscii(text);
    for (int i = 0; i < SystemCount; ++i) {
        if (upper.contains(QLatin1String(kSystems[i].search)))
            CheckBox[i]->setChecked(true);
    }
}

// An empty text means that the dialog was not accepted or that no box was ticked.
void TOs::Result(QString &text) const
{
    text.clear();
    if (!m_accepted)
        return;
    for (int i = 0; i < SystemCount; ++i) {
        // The form depends on what is already written, not on the index: Linux alone gives
        // "Linux", after Win XP it gives "WinXP/Linux".
        if (CheckBox[i]->isChecked())
            text += QString::fromUtf8(text.isEmpty() ? kSystems[i].first : kSystems[i].later);
    }
}

void TOs::Button1Click() { reject(); }

void TOs::Button2Click()
{
    m_accepted = true;
    accept();
}

// Escape also ends up here through QDialog, so the flag is reset for that way out too, even after
// an earlier OK.
void TOs::reject()
{
    m_accepted = false;
    QDialog::reject();
}
