#include "app/TZuzuva.h"

#include "widgets/Memo.h"
#include "widgets/RadioGroup.h"
#include "app/SheetBuilder.h"
#include "app/TMainForm.h"
#include "platform/CommandGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

TZuzuva::TZuzuva(Platform &platform, TMainForm *mainForm, QWidget *parent)
    : QWidget(parent), m_platform(platform), m_mainForm(mainForm)
{
    setObjectName(QStringLiteral("Zuzuva"));
    setWindowTitle(QStringLiteral("Fiche logiciel"));
    // The classic sheet font: "MS Sans Serif" 13 pixels, or the nearest sans serif here.
    setFont(sheetFont());
    setProperty("helpContext", 7);

    SheetBuilder(*this).build();
    connectChangeTracking();
    connectButtons();
    FormCreate();
}

TZuzuva::~TZuzuva()
{
    FormDestroy();
}

QWidget *TZuzuva::control(const char *name) const
{
    return m_controls.value(QString::fromLatin1(name));
}

QLineEdit *TZuzuva::edit(const char *name) const
{
    return qobject_cast<QLineEdit *>(control(name));
}

QComboBox *TZuzuva::combo(const char *name) const
{
    return qobject_cast<QComboBox *>(control(name));
}

Memo *TZuzuva::memo(const char *name) const
{
    return qobject_cast<Memo *>(control(name));
}

QCheckBox *TZuzuva::checkBox(const char *name) const
{
    return qobject_cast<QCheckBox *>(control(name));
}

QToolButton *TZuzuva::button(const char *name) const
{
    return qobject_cast<QToolButton *>(control(name));
}

QLabel *TZuzuva::label(const char *name) const
{
    return qobject_cast<QLabel *>(control(name));
}

QWidget *TZuzuva::page(const char *name) const
{
    return control(name);
}

QFont TZuzuva::sheetFont()
{
    // The classic sheet font, "MS Sans Serif" 13 pixels high; where it is
    // missing, the nearest sans serif at the size whose lines are 13 high.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    for (int pixels = 13; pixels > 9; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= 13)
            break;
    }
    return font;
}

void TZuzuva::FormCreate()
{
    Lignes.clear();
    AutoOuvre = 0;
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    Codage = QStringLiteral("\"Windows-1252\"");
}

void TZuzuva::FormActivate()
{
    // The window system may report activation again after any modal window;
    // loading the settings twice would replace the current file paths.
    if (m_activated)
        return;
    m_activated = true;
    runGuarded(m_platform, this, [this] {
        ChargeIni();
        ChargeCombo();
    });
    FichierTmp = QDir::toNativeSeparators(QDir::current().filePath(QStringLiteral("kivrotmp.xml")));
    // Filling the pick lists empties the combos' texts: no change of the sheet.
    ProgModifie = false;
    SocModifie = false;
}

void TZuzuva::FormDestroy()
{
    Lignes.clear();
    if (!FichierTmp.isEmpty() && QFile::exists(FichierTmp))
        QFile::remove(FichierTmp);
}

void TZuzuva::Edit1Change()
{
    SocModifie = true;
    if (m_mainForm)
        m_mainForm->Valide();
}

void TZuzuva::Edit17Change()
{
    ProgModifie = true;
}

void TZuzuva::connectChangeTracking()
{
    using Handler = void (TZuzuva::*)();
    static const Handler memoHandlers[] = {&TZuzuva::Memo1Change, &TZuzuva::Memo2Change, &TZuzuva::Memo3Change,
                                           &TZuzuva::Memo4Change, &TZuzuva::Memo5Change, &TZuzuva::Memo6Change};
    int description = 0;
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.report == ChangeReport::None)
            continue;
        Handler handler = field.report == ChangeReport::Publisher ? &TZuzuva::Edit1Change
                          : field.report == ChangeReport::Program ? &TZuzuva::Edit17Change
                                                                  : memoHandlers[description++];
        auto run = [this, handler] { runGuarded(m_platform, this, [this, handler] { (this->*handler)(); }); };
        QWidget *widget = control(field.name);
        switch (field.kind) {
        case FieldKind::Edit:
            connect(qobject_cast<QLineEdit *>(widget), &QLineEdit::textChanged, this, run);
            break;
        case FieldKind::Combo:
            connect(qobject_cast<QComboBox *>(widget), &QComboBox::editTextChanged, this, run);
            break;
        case FieldKind::Memo:
            connect(qobject_cast<Memo *>(widget), &Memo::changed, this, run);
            break;
        case FieldKind::CheckBox:
            connect(qobject_cast<QCheckBox *>(widget), &QCheckBox::toggled, this, run);
            break;
        case FieldKind::RadioGroup:
            connect(qobject_cast<RadioGroup *>(widget), &RadioGroup::changed, this, run);
            break;
        case FieldKind::CheckList:
            // A tick changes the item's data; setting the same state emits nothing.
            connect(qobject_cast<QListWidget *>(widget), &QListWidget::itemChanged, this, run);
            break;
        }
    }
}

void TZuzuva::connectButtons()
{
    connectCommand(button("SpeedButton1"), &QToolButton::clicked, m_platform, this, [this] { SpeedButton1Click(); });
    connectCommand(button("SpeedButton2"), &QToolButton::clicked, m_platform, this, [this] { SpeedButton2Click(); });
    connectCommand(button("SpeedButton3"), &QToolButton::clicked, m_platform, this, [this] { SpeedButton3Click(); });
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.buttonKind != ButtonKind::LinkCheck)
            continue;
        QLineEdit *address = edit(field.name);
        connectCommand(button(field.button), &QToolButton::clicked, m_platform, this,
                       [this, address] { Exec(address->text()); });
    }

    // The Source page rebuilds its text on entry and reads it back on exit.
    const int source = PageControl1->indexOf(page("TabSheet10"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, source, previous = 0](int index) mutable {
        const int left = previous;
        previous = index;
        runGuarded(m_platform, this, [&] {
            if (left == source)
                TabSheet10Exit();
            if (index == source)
                TabSheet10Enter();
        });
    });
}
