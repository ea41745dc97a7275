// The pages that are not forms: "Descriptions" with its two language pages
// beside one column of labels, and the pages a single memo fills.
#include "gui/sheet/DescriptionLabels.h"
#include "gui/sheet/LanguagePages.h"
#include "gui/sheet/SheetBuilder.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>

namespace {

bool same(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }

QString text(const char *s) { return QString::fromUtf8(s); }

} // namespace

QWidget *SheetBuilder::buildDescriptions()
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("PageControl2"));
    registerControl(tabs);
    for (const PageDef &def : FieldTable::descriptionPages()) {
        auto *page = new QWidget;
        page->setObjectName(text(def.name));
        auto *layout = new QGridLayout(page);
        layout->setVerticalSpacing(6);
        int row = 0;
        for (const FieldDef &field : FieldTable::fields()) {
            if (!same(field.page, def.name))
                continue;
            QWidget *control = createControl(field);
            layout->addWidget(control, row, 0);
            layout->setRowStretch(row, field.kind != FieldKind::Memo ? 0
                                       : field.limit <= 250          ? 2
                                       : field.limit <= 450          ? 3
                                                                     : 5);
            ++row;
        }
        tabs->addTab(page, text(def.caption));
        registerControl(page);
    }

    // The six labels serve every language: they follow the boxes of the page on show.
    auto *labels = new DescriptionLabels;
    int counterNumber = 84;
    QList<QLabel *> counters;
    for (const FieldDef &field : FieldTable::fields()) {
        if (!same(field.page, "TabSheet7"))
            continue;
        QLabel *counter = nullptr;
        if (field.kind == FieldKind::Memo) {
            counter = new QLabel(QStringLiteral("0 car"));
            counter->setObjectName(QStringLiteral("Label%1").arg(counterNumber++));
            counter->setFixedWidth(85);
            registerControl(counter);
            counters << counter;
        }
        QList<QWidget *> boxes{m_sheet.control(field.name)};
        for (const FieldDef &english : FieldTable::fields()) {
            if (same(english.page, "TabSheet8") && same(english.element, field.element))
                boxes.append(m_sheet.control(english.name));
        }
        labels->addRow(text(field.label), boxes, counter);
    }
    m_sheet.m_languagePages = new LanguagePages(m_sheet, tabs, labels, counters);

    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(labels);
    auto *right = new QVBoxLayout;
    right->addWidget(tabs, 1);
    right->addWidget(m_sheet.m_languagePages->buttons());
    layout->addLayout(right, 1);
    return page;
}

QWidget *SheetBuilder::buildFillingMemo(const char *page)
{
    for (const FieldDef &field : FieldTable::fields()) {
        if (same(field.page, page)) {
            auto *memo = static_cast<Memo *>(createControl(field));
            if (same(page, "TabSheet10")) {
                memo->setLineWrapMode(QPlainTextEdit::NoWrap);
                memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
                return memo;
            }
            // A PAD XML file's extension blocks are its own text: the page says where to change them.
            auto *pointer = new QLabel(QCoreApplication::translate(
                "SheetBuilder",
                "Les blocs d'extension font partie du fichier PAD ouvert : modifiez-les sur la page Source."));
            pointer->setObjectName(QStringLiteral("LabelExtensions"));
            pointer->setTextFormat(Qt::PlainText);
            pointer->setWordWrap(true);
            pointer->setContentsMargins(4, 4, 4, 4);
            pointer->setVisible(false);
            registerControl(pointer);
            auto *content = new QWidget;
            auto *layout = new QVBoxLayout(content);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(pointer);
            layout->addWidget(memo);
            return content;
        }
    }
    return new QWidget;
}
