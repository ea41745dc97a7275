#include "gui/sheet/LanguagePages.h"

#include "core/format/DescriptionBlock.h"
#include "gui/platform/CommandGuard.h"
#include "gui/sheet/AddLanguageDialog.h"
#include "gui/sheet/DescriptionLabels.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/TypingLimit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <limits>

namespace {

const QString kFrench = QStringLiteral("French");
const QString kEnglish = QStringLiteral("English");

/// The French row of a description text: its label and typing limit serve every language.
const FieldDef &frenchRow(int field)
{
    return *FieldTable::findElement(QString(DescriptionLanguages::fieldName(field)), u"French");
}

} // namespace

LanguagePages::LanguagePages(TZuzuva &sheet, QTabWidget *tabs, DescriptionLabels *labels, QList<QLabel *> counters)
    : QObject(tabs), m_sheet(sheet), m_tabs(tabs), m_labels(labels), m_counters(std::move(counters))
{
    connect(&sheet.model(), &SheetModel::languagesChanged, this, &LanguagePages::sync);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        updateCounters();
        if (m_remove)
            m_remove->setEnabled(m_pages.contains(currentLanguage()));
    });
    connect(&sheet.model(), &SheetModel::descriptionChanged, this, [this](qsizetype block, int field) {
        if (DescriptionLanguages::isMemo(field) &&
            m_sheet.model().otherDescriptions().at(block).language == currentLanguage())
            updateCounters();
    });
    sync();
}

QWidget *LanguagePages::pageOf(const QString &language) const
{
    if (language == kFrench)
        return m_sheet.page("TabSheet7");
    if (language == kEnglish)
        return m_sheet.page("TabSheet8");
    return m_pages.value(language);
}

QStringList LanguagePages::order() const
{
    QStringList order;
    const SheetModel &model = m_sheet.model();
    const auto present = [&](const QString &language) { return !model.descriptionTexts(language).isEmpty(); };
    // An open PAD XML file gives its blocks' order; the others follow, French and English first.
    if (const PadXmlFile *file = model.padFile()) {
        const QLatin1StringView descriptions("XML_DIZ_INFO/Program_Descriptions/");
        for (const PadXmlElement &element : file->elements()) {
            const QStringView path(element.path);
            if (!path.startsWith(descriptions) || path.sliced(descriptions.size()).contains(u'/'))
                continue;
            const QString name = path.sliced(descriptions.size()).toString();
            if (DescriptionLanguages::isLanguage(name) && present(name) && !order.contains(name))
                order << name;
        }
    }
    for (const QString &language : {kFrench, kEnglish}) {
        if (!order.contains(language))
            order << language;
    }
    for (const DescriptionBlock &block : model.otherDescriptions()) {
        if (!order.contains(block.language))
            order << block.language;
    }
    return order;
}

void LanguagePages::sync()
{
    QWidget *current = m_tabs->currentWidget();
    const QStringList languages = order();
    for (auto it = m_pages.begin(); it != m_pages.end();) {
        if (languages.contains(it.key())) {
            ++it;
            continue;
        }
        delete it.value();
        it = m_pages.erase(it);
    }
    for (qsizetype i = 0; i < languages.size(); ++i) {
        QWidget *page = pageOf(languages[i]);
        if (!page)
            page = makePage(languages[i]);
        const int at = m_tabs->indexOf(page);
        if (at == i)
            continue;
        const QString caption = at >= 0 ? m_tabs->tabText(at) : languages[i];
        if (at >= 0)
            m_tabs->removeTab(at);
        m_tabs->insertTab(int(i), page, caption);
    }
    if (current && m_tabs->indexOf(current) >= 0)
        m_tabs->setCurrentWidget(current);
    if (m_remove)
        m_remove->setEnabled(m_pages.contains(currentLanguage()));
    updateCounters();
}

QWidget *LanguagePages::makePage(const QString &language)
{
    auto *page = new QWidget;
    page->setObjectName(language);
    auto *layout = new QGridLayout(page);
    layout->setVerticalSpacing(6);
    QList<QWidget *> boxes;
    for (int field = 0; field < DescriptionLanguages::kFieldCount; ++field) {
        const FieldDef &row = frenchRow(field);
        QWidget *control = nullptr;
        if (DescriptionLanguages::isMemo(field)) {
            auto *memo = new Memo;
            memo->setMaxLength(row.limit);
            control = memo;
        } else {
            auto *edit = new QLineEdit;
            edit->setMaxLength(std::numeric_limits<int>::max());
            setTypingLimit(edit, row.limit);
            control = edit;
        }
        control->setObjectName(language + u'/' + DescriptionLanguages::fieldName(field));
        control->setAccessibleName(QString::fromUtf8(row.label) + QStringLiteral(", ") + language);
        layout->addWidget(control, field, 0);
        layout->setRowStretch(field, !DescriptionLanguages::isMemo(field) ? 0 : field == 3 ? 2 : field == 4 ? 3 : 5);
        m_sheet.m_binding.bindDescription(language, field, control);
        boxes << control;
    }
    m_labels->addBoxes(boxes);
    m_pages.insert(language, page);
    return page;
}

QString LanguagePages::currentLanguage() const
{
    QWidget *current = m_tabs->currentWidget();
    if (current == m_sheet.page("TabSheet7"))
        return kFrench;
    if (current == m_sheet.page("TabSheet8"))
        return kEnglish;
    return m_pages.key(current);
}

void LanguagePages::updateCounters()
{
    const QStringList texts = m_sheet.model().descriptionTexts(currentLanguage());
    for (qsizetype i = 0; i < m_counters.size() && 3 + i < texts.size(); ++i) {
        const QString &text = texts[3 + i];
        // A line break counts two, CR and LF, as the format counts it.
        const qsizetype length = text.size() + text.count(u'\n');
        m_counters[i]->setText(length == 0 ? QStringLiteral("0 car") : QString::number(length));
    }
}

QWidget *LanguagePages::control(const QString &name) const
{
    const qsizetype slash = name.indexOf(u'/');
    QWidget *page = slash < 0 ? nullptr : m_pages.value(name.left(slash));
    return page ? page->findChild<QWidget *>(name) : nullptr;
}

QWidget *LanguagePages::buttons()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *add = new QPushButton(tr("Ajouter une langue..."));
    add->setObjectName(QStringLiteral("ButtonAddLanguage"));
    add->setAutoDefault(false);
    m_remove = new QPushButton(tr("Retirer la langue"));
    m_remove->setObjectName(QStringLiteral("ButtonRemoveLanguage"));
    m_remove->setAutoDefault(false);
    m_remove->setEnabled(m_pages.contains(currentLanguage()));
    connect(add, &QPushButton::clicked, this,
            [this] { runGuarded(m_sheet.platform(), &m_sheet, [this] { addLanguage(); }); });
    connect(m_remove, &QPushButton::clicked, this,
            [this] { runGuarded(m_sheet.platform(), &m_sheet, [this] { removeLanguage(); }); });
    layout->addWidget(add);
    layout->addWidget(m_remove);
    layout->addStretch(1);
    return row;
}

void LanguagePages::addLanguage()
{
    const SheetModel &model = m_sheet.model();
    const QStringList existing = order();
    const PadXmlFile *file = model.padFile();
    const PadSchema::Family family = PadSchema::family(file ? file->version() : QString());
    QStringList offered;
    for (const QString &language : DescriptionLanguages::offered(family)) {
        if (!existing.contains(language))
            offered << language;
    }
    AddLanguageDialog dialog(offered, existing, &m_sheet);
    if (m_sheet.platform().runModal(dialog) != QDialog::Accepted || dialog.language().isEmpty())
        return;
    const QString language = dialog.language();
    m_sheet.model().addLanguage(language, model.descriptionTexts(dialog.copied()));
    if (QWidget *page = pageOf(language))
        m_tabs->setCurrentWidget(page);
}

void LanguagePages::removeLanguage()
{
    const QString language = currentLanguage();
    if (!m_pages.contains(language))
        return;
    const QString question = tr("Retirer la langue %1 et ses descriptions ?").arg(language);
    if (m_sheet.platform().question(&m_sheet, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    const QList<DescriptionBlock> &blocks = m_sheet.model().otherDescriptions();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (blocks[i].language == language) {
            m_sheet.model().removeLanguage(i);
            return;
        }
    }
}
