#include "gui/sheet/SheetBuilder.h"

#include "gui/sheet/AssociationLogos.h"
#include "gui/sheet/SheetPage.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/FocusScrollArea.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/Pictures.h"
#include "gui/widgets/RadioGroup.h"
#include "gui/widgets/TypingLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <limits>
#include <vector>

namespace {

bool same(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }

QString text(const char *s) { return QString::fromUtf8(s); }

QStringList items(const char *s) { return s ? text(s).split(u'|') : QStringList(); }

/// What the field is called: its label, or its own name where the label alone does not say.
QString fieldName(const FieldDef &field) { return text(field.accessibleName ? field.accessibleName : field.label); }

std::vector<const FieldDef *> fieldsOf(const char *block)
{
    std::vector<const FieldDef *> result;
    for (const FieldDef &field : FieldTable::fields()) {
        if (same(field.block, block))
            result.push_back(&field);
    }
    return result;
}

QWidget *scrolled(QWidget *content)
{
    // The field with the focus stays in view, also when the findings panel puts it there.
    auto *area = new FocusScrollArea(content);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

QLabel *heading(const char *caption)
{
    auto *label = new QLabel(text(caption));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

SheetBuilder::SheetBuilder(TZuzuva &sheet) : m_sheet(sheet) {}

void SheetBuilder::build()
{
    auto *pages = new QTabWidget(&m_sheet);
    pages->setObjectName(QStringLiteral("PageControl1"));
    m_sheet.PageControl1 = pages;
    // Narrower tabs, so that all nine fit the window's start width.
    pages->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 2px; }"));
    for (const PageDef &def : FieldTable::mainPages()) {
        TZuzuva *sheet = &m_sheet;
        auto *page = new SheetPage([sheet, name = def.name] { sheet->ensurePage(name); });
        page->setObjectName(text(def.name));
        page->setProperty("helpContext", def.helpContext);
        // Known before it is added: the first page added is shown, and so built, at once.
        registerControl(page);
        pages->addTab(page, text(def.caption));
    }
    // The file's other elements, after the pages the field table gives.
    TZuzuva *sheet = &m_sheet;
    auto *others = new SheetPage([sheet] { sheet->buildOtherElements(); });
    others->setObjectName(QStringLiteral("PageOtherElements"));
    registerControl(others);
    pages->addTab(others, QCoreApplication::translate("SheetBuilder", "Autres éléments"));
    auto *layout = new QVBoxLayout(&m_sheet);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(pages);
}

void SheetBuilder::buildPage(const char *page)
{
    QWidget *content = nullptr;
    if (same(page, "TabSheet3"))
        content = buildDescriptions();
    else if (same(page, "TabSheet9") || same(page, "TabSheet10"))
        content = buildFillingMemo(page);
    else
        content = buildFormPage(page);
    auto *layout = new QVBoxLayout(m_sheet.page(page));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

void SheetBuilder::registerControl(QWidget *widget) { m_sheet.m_controls.insert(widget->objectName(), widget); }

QWidget *SheetBuilder::createControl(const FieldDef &field)
{
    QWidget *widget = nullptr;
    switch (field.kind) {
    case FieldKind::Edit: {
        auto *edit = new QLineEdit;
        // Qt's own limit of 32767 would cut long values read from a file.
        edit->setMaxLength(std::numeric_limits<int>::max());
        setTypingLimit(edit, field.limit);
        widget = edit;
        break;
    }
    case FieldKind::Combo: {
        auto *combo = new QComboBox;
        combo->setEditable(true);
        // Its line edit has Qt's limit of 32767 too.
        combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
        combo->setInsertPolicy(QComboBox::NoInsert);
        widget = combo;
        break;
    }
    case FieldKind::Memo: {
        auto *memo = new Memo;
        memo->setMaxLength(field.limit);
        widget = memo;
        break;
    }
    case FieldKind::CheckBox: {
        widget = new QCheckBox(text(field.label));
        break;
    }
    case FieldKind::CheckList: {
        auto *list = new QListWidget;
        list->setMaximumHeight(list->fontMetrics().height() * 4);
        widget = list;
        break;
    }
    case FieldKind::RadioGroup: {
        widget = new RadioGroup(text(field.label), items(field.items));
        break;
    }
    }
    widget->setObjectName(text(field.name));
    // Given explicitly: Qt reads a buddy label's text only when the label is
    // the field's sibling (a field wrapped with its button is not), and a
    // list never reads it.
    widget->setAccessibleName(fieldName(field));
    // On Linux Qt names a combo box by its text; typing happens in its edit.
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->lineEdit()->setAccessibleName(fieldName(field));
    if (field.widthChars > 0)
        widget->setFixedWidth(widget->fontMetrics().horizontalAdvance(u'0') * field.widthChars + 16);
    registerControl(widget);
    // The Source page's text is no field's value: the sheet fills it.
    if (field.report != ChangeReport::None)
        m_sheet.m_binding.bind(field, widget);
    return widget;
}

QWidget *SheetBuilder::withButton(const FieldDef &field, QWidget *control)
{
    if (field.buttonKind == ButtonKind::None)
        return control;
    auto *button = new QToolButton;
    button->setObjectName(text(field.button));
    button->setAutoRaise(field.buttonKind == ButtonKind::LinkCheck);
    button->setToolTip(text(field.buttonHint));
    // Ten buttons say "Vérifier lien": each one's name says which field it checks.
    button->setAccessibleName(text(field.buttonHint) + QStringLiteral(" : ") + fieldName(field));
    if (field.buttonKind == ButtonKind::Ellipsis) {
        button->setText(QStringLiteral("..."));
    } else {
        button->setIcon(Pictures::globe());
    }
    button->setFocusPolicy(Qt::TabFocus);
    registerControl(button);

    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(control, 1);
    layout->addWidget(button, 0, field.kind == FieldKind::Memo ? Qt::AlignTop : Qt::Alignment());
    return box;
}

void SheetBuilder::addRow(QGridLayout *grid, int &row, const FieldDef *const *fields, int count)
{
    const FieldDef &first = *fields[0];
    if (first.heading) {
        auto *rule = new QWidget;
        auto *ruleLayout = new QHBoxLayout(rule);
        ruleLayout->setContentsMargins(0, 6, 0, 0);
        ruleLayout->addWidget(heading(first.heading));
        auto *line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        ruleLayout->addWidget(line, 1);
        grid->addWidget(rule, row++, 0, 1, 2);
    }

    auto *cells = new QHBoxLayout;
    cells->setSpacing(6);
    bool stretches = false;
    bool tall = false;
    // A check box heads its row like a label, unless the row holds check boxes only.
    bool onlyCheckBoxes = true;
    for (int i = 0; i < count; ++i)
        onlyCheckBoxes = onlyCheckBoxes && fields[i]->kind == FieldKind::CheckBox;
    for (int i = 0; i < count; ++i) {
        const FieldDef &field = *fields[i];
        QWidget *control = createControl(field);
        const bool isCheckBox = field.kind == FieldKind::CheckBox;
        if (onlyCheckBoxes) {
            cells->addWidget(control);
        } else if (i == 0 && isCheckBox) {
            grid->addWidget(control, row, 0);
        } else if (field.kind == FieldKind::RadioGroup) {
            grid->addWidget(control, row, 0, 1, 2);
            stretches = true;
        } else {
            if (i == 0 && (field.rowLabel || field.label) && field.kind != FieldKind::RadioGroup) {
                auto *rowLabel = new QLabel(text(field.rowLabel ? field.rowLabel : field.label));
                rowLabel->setBuddy(control);
                const bool top = field.kind == FieldKind::Memo || field.kind == FieldKind::CheckList;
                grid->addWidget(rowLabel, row, 0, top ? Qt::AlignTop : Qt::AlignVCenter);
            }
            const bool smallLabel = (i > 0 || field.rowLabel) && field.label && !isCheckBox;
            if (smallLabel) {
                auto *inline_ = new QLabel(text(field.label));
                inline_->setBuddy(control);
                cells->addWidget(inline_);
            }
            const bool fixed = field.widthChars > 0 || isCheckBox;
            stretches = stretches || !fixed;
            cells->addWidget(withButton(field, control), fixed ? 0 : 1);
        }
        tall = tall || field.kind == FieldKind::Memo;
    }
    if (!stretches)
        cells->addStretch(1);
    if (onlyCheckBoxes)
        grid->addLayout(cells, row, 0, 1, 2);
    else
        grid->addLayout(cells, row, 1);
    if (tall)
        grid->setRowStretch(row, 1);
    ++row;
}

QWidget *SheetBuilder::buildBlock(const BlockDef &block, QGridLayout *&rows)
{
    auto *widget = new QWidget;
    auto *outer = new QVBoxLayout(widget);
    outer->setContentsMargins(0, 0, 0, 0);
    if (block.heading)
        outer->addWidget(heading(block.heading));
    auto *grid = new QGridLayout;
    rows = grid;
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(4);
    outer->addLayout(grid, 1);

    const std::vector<const FieldDef *> fields = fieldsOf(block.id);
    int row = 0;
    bool tall = false;
    for (size_t i = 0; i < fields.size();) {
        size_t end = i + 1;
        while (end < fields.size() && fields[end]->sameRow)
            ++end;
        addRow(grid, row, fields.data() + i, int(end - i));
        for (size_t j = i; j < end; ++j)
            tall = tall || fields[j]->kind == FieldKind::Memo;
        i = end;
    }
    if (!tall)
        outer->addStretch(1);
    return widget;
}

QWidget *SheetBuilder::buildFormPage(const char *page)
{
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(8);
    QHash<QString, QGroupBox *> groups;
    QHash<int, QList<QGridLayout *>> blocksInColumn;
    int lastRow = 0;
    bool tall = false;
    if (same(page, "TabSheet6"))
        grid->addWidget(new AssociationLogos, 0, 0, 1, 2);
    for (const BlockDef &block : FieldTable::blocks()) {
        if (!same(block.page, page))
            continue;
        QGridLayout *rows = nullptr;
        QWidget *widget = buildBlock(block, rows);
        if (!block.heading)
            blocksInColumn[block.column * 10 + block.columnSpan].append(rows);
        for (const FieldDef *field : fieldsOf(block.id))
            tall = tall || field->kind == FieldKind::Memo;
        lastRow = qMax(lastRow, block.row + block.rowSpan);
        if (!block.group) {
            grid->addWidget(widget, block.row, block.column, block.rowSpan, block.columnSpan);
            continue;
        }
        QGroupBox *&box = groups[text(block.group)];
        if (!box) {
            box = new QGroupBox(text(block.group));
            auto *boxLayout = new QHBoxLayout(box);
            boxLayout->setContentsMargins(8, 6, 8, 6);
            grid->addWidget(box, block.row, block.column, block.rowSpan, block.columnSpan);
        }
        box->layout()->addWidget(widget);
    }
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, 1);
    // Blocks stacked in one column line their boxes up.
    for (const QList<QGridLayout *> &stack : std::as_const(blocksInColumn)) {
        int width = 0;
        for (QGridLayout *rows : stack) {
            for (int r = 0; r < rows->rowCount(); ++r) {
                QLayoutItem *item = rows->itemAtPosition(r, 0);
                if (item && item->widget() && rows->itemAtPosition(r, 1) != item)
                    width = qMax(width, item->widget()->sizeHint().width());
            }
        }
        for (QGridLayout *rows : stack)
            rows->setColumnMinimumWidth(0, width);
    }
    if (tall)
        return content;
    grid->setRowStretch(lastRow, 1);
    return scrolled(content);
}
