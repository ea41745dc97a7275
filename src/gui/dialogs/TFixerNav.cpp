/*
 * Asks for a program path, typed into Edit1 or picked through the platform's open dialog. The
 * caller passes the current path to Init, runs the dialog and then calls Result. m_accepted links
 * the two ends: Button2Click sets it, reject clears it, and Result copies the text out only while
 * it is set.
 */
#include "gui/dialogs/TFixerNav.h"

#include "gui/platform/Platform.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// Only a reference to the platform is kept, for use in Button1Click, so the platform must outlive
// the dialog.
TFixerNav::TFixerNav(Platform &platform, QWidget *parent)
    : QDialog(parent), Label1(new QLabel(QStringLiteral("Chemin du navigateur"))), Edit1(new QLineEdit),
      Button1(new QPushButton(QStringLiteral("..."))), Button2(new QPushButton(QStringLiteral("OK"))),
      Button3(new QPushButton(QStringLiteral("Annuler"))), m_platform(platform)
{
    setObjectName(QStringLiteral("FixerNav"));
    setWindowTitle(QStringLiteral("Fixer le compilateur"));
    setProperty("helpContext", 42);
    setFixedSize(440, 126);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(Edit1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(360);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedWidth(32);
    Button1->setAccessibleName(QStringLiteral("Choisir le navigateur"));
    Button1->setToolTip(QStringLiteral("Choisir le navigateur"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    // No default button: Enter in the edit closes nothing.
    for (QPushButton *button : {Button1, Button2, Button3})
        button->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(Edit1, 1, 0);
    grid->addWidget(Button1, 1, 1);
    grid->setColumnStretch(2, 1);
    // The empty row 2 takes the spare height and pushes the buttons to the bottom, as column 2
    // takes the spare width beside "...".
    grid->setRowStretch(2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    grid->addLayout(buttons, 3, 0, 1, 3);

    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button3);
    setTabOrder(Button3, Button2);
    Edit1->setFocus();
    // The window is not shown yet, so setFocus only marks the edit; its FocusIn comes on
    // activation, when this filter is in place.
    Edit1->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, &TFixerNav::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFixerNav::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFixerNav::Button3Click);

    // On a 1920 by 1080 screen starting at 0,0 the centre is 959,539; less the dialog's own 219,62
    // this puts its corner at 740,477. Without a screen the position is left to the system.
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TFixerNav::Init(const QString &path) { Edit1->setText(path); }

void TFixerNav::Result(QString &path) const
{
    // After a cancel `path` keeps the value the caller passed in.
    if (m_accepted)
        path = Edit1->text();
}

void TFixerNav::Button1Click()
{
    FileDialogRequest request;
    request.fileName = Edit1->text();
#if defined(Q_OS_WIN)
    request.filter = QStringLiteral("Fichiers exe (*.exe)|*.exe|Tous les fichiers (*.*)|*.*");
    request.defaultSuffix = QStringLiteral("exe");
#else
    // Programs here have no ".exe", and mostly no dot at all ("*.*" would hide
    // them): open on "Tous les fichiers" and add no suffix.
    request.filter = QStringLiteral("Fichiers exe (*.exe)|*.exe|Tous les fichiers (*)|*");
    // Filters count from one, so 2 is the second pair.
    request.filterIndex = 2;
#endif
    const FileDialogResult chosen = m_platform.openFileDialog(this, request);
    // Cancelling the open dialog keeps the path already typed.
    if (chosen.accepted && !chosen.path.isEmpty())
        Edit1->setText(chosen.path);
}

void TFixerNav::Button2Click()
{
    m_accepted = true;
    accept();
}

void TFixerNav::Button3Click() { reject(); }

// QDialog also sends Escape and the window's close button here. Clearing the flag matters when the
// dialog is shown again after an earlier "OK".
void TFixerNav::reject()
{
    m_accepted = false;
    QDialog::reject();
}

bool TFixerNav::eventFilter(QObject *watched, QEvent *event)
{
    // The path stays unselected when the edit gets the focus, so a key press does not replace it.
    if (watched == Edit1 && event->type() == QEvent::FocusIn) {
        // Runs the edit's normal focus handling first, since that is what selects the text.
        // Calling event() directly bypasses the event filters; sending the event again would
        // re-enter this one without end. Returning true keeps the edit from handling it twice and
        // selecting again.
        static_cast<QObject *>(Edit1)->event(event);
        Edit1->deselect();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
