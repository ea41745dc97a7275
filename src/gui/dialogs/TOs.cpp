#include "gui/dialogs/TOs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>

#include <array>

namespace {

struct SystemDef {
    const char *caption;
    /// The format's name for it, as the text is written: the names the format
    /// knows, separated by commas, so that what the dialog writes passes the check.
    const char *written;
    /// Ticks the box when one is found in the upper-cased field: the dialog's
    /// former forms ("Win95/98/Me", "MS/DOS") and the format's name.
    std::array<const char *, 2> searches;
};

const SystemDef kSystems[TOs::SystemCount] = {
    {"Win 95", "Win95", {"95"}},
    {"Win 98", "Win98", {"98"}},
    {"Win Me", "WinME", {"ME"}},
    {"Win NT 4", "WinNT 4.x", {"NT"}},
    {"Win 2000", "Windows2000", {"2000"}},
    {"Win XP", "WinXP", {"XP"}},
    {"Linux", "Linux", {"LINUX"}},
    {"Mac OS 9", "Mac OS 9", {"OS 9"}},
    {"Mac OS X", "Mac OS X", {"OS X"}},
    {"Unix", "Unix", {"UNIX"}},
    {"Windows 3.1", "Win 3.1x", {"WIN3.1", "WIN 3.1"}},
    {"Windows CE", "Windows CE", {"WINCE", "WINDOWS CE"}},
    {"MS/DOS", "MS-DOS", {"MS/DOS", "MS-DOS"}},
    {"OS/2", "OS/2", {"OS/2"}},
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

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, CheckBox[0]);
    for (int i = 1; i < SystemCount; ++i)
        setTabOrder(CheckBox[i - 1], CheckBox[i]);
    Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TOs::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TOs::Button2Click);

    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TOs::Init(const QString &text)
{
    const QString upper = upperAscii(text);
    for (int i = 0; i < SystemCount; ++i) {
        for (const char *search : kSystems[i].searches) {
            if (search && upper.contains(QLatin1String(search)))
                CheckBox[i]->setChecked(true);
        }
    }
}

void TOs::Result(QString &text) const
{
    text.clear();
    if (!m_accepted)
        return;
    for (int i = 0; i < SystemCount; ++i) {
        if (CheckBox[i]->isChecked())
            text += (text.isEmpty() ? QString() : QStringLiteral(",")) + QString::fromUtf8(kSystems[i].written);
    }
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
