#include "gui/sheet/TZuzuva.h"

#include "gui/platform/CommandGuard.h"
#include "gui/sheet/FieldMarks.h"
#include "gui/sheet/LanguagePages.h"
#include "gui/sheet/OtherElementsPage.h"
#include "gui/sheet/SheetBuilder.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

bool same(const char *a, const char *b) { return std::strcmp(a, b) == 0; }

/// The page of PageControl1 that holds a page: the languages are on "Descriptions".
const char *mainPage(const char *page)
{
    for (const PageDef &def : FieldTable::descriptionPages()) {
        if (same(def.name, page))
            return "TabSheet3";
    }
    return page;
}

/// The index of a page of PageControl1 (or of a language page's), -1 for none.
int pageIndex(const char *page)
{
    const auto pages = FieldTable::mainPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (same(pages[i].name, mainPage(page)))
            return int(i);
    }
    return -1;
}

/// The field a control belongs to: the field itself or the field of its button.
const FieldDef *fieldOfControl(const char *name)
{
    if (const FieldDef *field = FieldTable::find(name))
        return field;
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.button && same(field.button, name))
            return &field;
    }
    return nullptr;
}

using Handler = void (TZuzuva::*)();

/// The change handler a field's control reports to, nullptr for none.
Handler changeHandler(const FieldDef &field)
{
    static const std::pair<const char *, Handler> descriptions[] = {
        {"Memo1", &TZuzuva::Memo1Change}, {"Memo2", &TZuzuva::Memo2Change}, {"Memo3", &TZuzuva::Memo3Change},
        {"Memo4", &TZuzuva::Memo4Change}, {"Memo5", &TZuzuva::Memo5Change}, {"Memo6", &TZuzuva::Memo6Change}};
    switch (field.report) {
    case ChangeReport::Publisher:
        return &TZuzuva::Edit1Change;
    case ChangeReport::Program:
        return &TZuzuva::Edit17Change;
    case ChangeReport::Description:
        for (const auto &[memo, handler] : descriptions) {
            if (same(memo, field.name))
                return handler;
        }
        return nullptr;
    case ChangeReport::None:
        return nullptr;
    }
    return nullptr;
}

} // namespace

TZuzuva::TZuzuva(Platform &platform, QWidget *parent)
    : QWidget(parent), m_platform(platform), m_pageBuilt(qsizetype(FieldTable::mainPages().size()), false)
{
    setObjectName(QStringLiteral("Zuzuva"));
    setWindowTitle(QStringLiteral("Fiche logiciel"));
    // The classic sheet font: "MS Sans Serif" 13 pixels, or the nearest sans serif here.
    setFont(sheetFont());
    setProperty("helpContext", 7);

    SheetBuilder(*this).build();
    m_marks = new FieldMarks(*this);
    connectSourcePage();
    connect(&m_model, &SheetModel::edited, this,
            [this](const FieldDef &field) { runGuarded(m_platform, this, [&] { reportChange(field); }); });
    connectSession();
    // The page shown at start; the others wait until they are shown.
    buildPage(FieldTable::mainPages().front().name);
    FormCreate();
}

TZuzuva::~TZuzuva() { FormDestroy(); }

void TZuzuva::buildOtherElements()
{
    if (m_otherElements)
        return;
    m_otherElements = new OtherElementsPage(*this);
    auto *layout = new QVBoxLayout(m_controls.value(QStringLiteral("PageOtherElements")));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_otherElements);
}

OtherElementsPage *TZuzuva::otherElements() const
{
    const_cast<TZuzuva *>(this)->buildOtherElements();
    return m_otherElements;
}

QWidget *TZuzuva::control(const char *name) const
{
    const QString key = QString::fromLatin1(name);
    if (QWidget *widget = m_controls.value(key))
        return widget;
    // A text of a language beyond French and English: "German/Keywords".
    if (key.contains(u'/')) {
        ensurePage("TabSheet3");
        return m_languagePages->control(key);
    }
    // On a page not built yet: the field's page, a language page's, or for
    // any other name every page.
    if (const FieldDef *field = fieldOfControl(name)) {
        if (isPageBuilt(field->page))
            return nullptr;
        ensurePage(field->page);
    } else if (pageIndex(name) >= 0) {
        ensurePage(name);
    } else {
        for (const PageDef &page : FieldTable::mainPages())
            ensurePage(page.name);
    }
    return m_controls.value(key);
}

QWidget *TZuzuva::builtControl(const char *name) const
{
    const QString key = QString::fromUtf8(name);
    if (key.contains(u'/'))
        return m_languagePages ? m_languagePages->control(key) : nullptr;
    return m_controls.value(key);
}

bool TZuzuva::isPageBuilt(const char *page) const
{
    const int index = pageIndex(page);
    return index >= 0 && m_pageBuilt.at(index);
}

void TZuzuva::ensurePage(const char *page) const
{
    // Building a page changes no value of the sheet, so a const sheet may build one.
    if (!isPageBuilt(page))
        const_cast<TZuzuva *>(this)->buildPage(mainPage(page));
}

void TZuzuva::buildPage(const char *page)
{
    const int index = pageIndex(page);
    if (index < 0 || m_pageBuilt.at(index))
        return;
    // Marked first: the page's controls are reached while it is built.
    m_pageBuilt[index] = true;
    SheetBuilder(*this).buildPage(page);
    connectButtons(page);
    showExtensionsPage();
}

QLineEdit *TZuzuva::edit(const char *name) const { return qobject_cast<QLineEdit *>(control(name)); }

QComboBox *TZuzuva::combo(const char *name) const { return qobject_cast<QComboBox *>(control(name)); }

Memo *TZuzuva::memo(const char *name) const { return qobject_cast<Memo *>(control(name)); }

QCheckBox *TZuzuva::checkBox(const char *name) const { return qobject_cast<QCheckBox *>(control(name)); }

QToolButton *TZuzuva::button(const char *name) const { return qobject_cast<QToolButton *>(control(name)); }

QLabel *TZuzuva::label(const char *name) const { return qobject_cast<QLabel *>(control(name)); }

QWidget *TZuzuva::page(const char *name) const { return control(name); }

QTabWidget *TZuzuva::tabs(const char *name) const { return qobject_cast<QTabWidget *>(control(name)); }

QListWidget *TZuzuva::checkList(const char *name) const { return qobject_cast<QListWidget *>(control(name)); }

RadioGroup *TZuzuva::radioGroup(const char *name) const { return qobject_cast<RadioGroup *>(control(name)); }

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
    showFirstPages();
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
    // The preview is an HTML page that shows the document as text, in a private folder, removed with the sheet: nothing
    // lands where the program was started.
    m_previewFolder = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("kivro-XXXXXX")));
    const QString folder = m_previewFolder->isValid() ? m_previewFolder->path() : QDir::tempPath();
    FichierTmp = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("kivrotmp.htm")));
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
    emit saveStateChanged();
}

void TZuzuva::Edit17Change() { ProgModifie = true; }

void TZuzuva::showFirstPages()
{
    PageControl1->setCurrentIndex(0);
    // A page built later starts on its first language anyway.
    if (isPageBuilt("TabSheet3"))
        tabs("PageControl2")->setCurrentIndex(0);
}

void TZuzuva::reportChange(const FieldDef &field)
{
    if (const Handler handler = changeHandler(field))
        (this->*handler)();
}

void TZuzuva::connectButtons(const char *page)
{
    static const std::pair<const char *, Handler> dialogs[] = {{"SpeedButton1", &TZuzuva::SpeedButton1Click},
                                                               {"SpeedButton2", &TZuzuva::SpeedButton2Click},
                                                               {"SpeedButton3", &TZuzuva::SpeedButton3Click}};
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.buttonKind == ButtonKind::None || !same(mainPage(field.page), page))
            continue;
        QToolButton *fieldButton = button(field.button);
        if (field.buttonKind == ButtonKind::LinkCheck) {
            QLineEdit *address = edit(field.name);
            connectCommand(fieldButton, &QToolButton::clicked, m_platform, this,
                           [this, address] { Exec(address->text()); });
            continue;
        }
        for (const auto &[name, handler] : dialogs) {
            if (same(name, field.button))
                connectCommand(fieldButton, &QToolButton::clicked, m_platform, this,
                               [this, h = handler] { (this->*h)(); });
        }
    }
}

void TZuzuva::connectSourcePage()
{
    // The Source page rebuilds its text on entry and reads it back on exit.
    const int source = PageControl1->indexOf(page("TabSheet10"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, source, previous = 0](int index) mutable {
        const int left = previous;
        previous = index;
        if (m_backToSource)
            return;
        bool refused = false;
        runGuarded(m_platform, this, [&] {
            if (left == source) {
                refused = true;
                TabSheet10Exit();
                refused = false;
            }
            if (index == source)
                TabSheet10Enter();
        });
        // A refused edit stays on its page, as typed, for the user to mend.
        if (refused) {
            const QScopedValueRollback back(m_backToSource, true);
            PageControl1->setCurrentIndex(source);
        }
    });
}

void TZuzuva::showField(const QString &name)
{
    // A text of a language beyond French and English: "German/Keywords".
    if (name.contains(u'/')) {
        PageControl1->setCurrentWidget(page("TabSheet3"));
        if (QWidget *box = m_languagePages->control(name)) {
            tabs("PageControl2")->setCurrentWidget(box->parentWidget());
            box->setFocus();
        }
        return;
    }
    const FieldDef *field = FieldTable::find(name.toLatin1().constData());
    if (!field)
        return;
    const char *main = mainPage(field->page);
    PageControl1->setCurrentWidget(page(main));
    if (!same(main, field->page))
        tabs("PageControl2")->setCurrentWidget(page(field->page));
    control(field->name)->setFocus();
}
