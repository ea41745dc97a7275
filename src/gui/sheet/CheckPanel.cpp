#include "gui/sheet/CheckPanel.h"

#include "core/format/DescriptionBlock.h"
#include "gui/sheet/LinkCheckRunner.h"
#include "gui/widgets/PlainText.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

CheckPanel::CheckPanel(QWidget *parent) : QDockWidget(QStringLiteral("Vérification"), parent)
{
    setObjectName(QStringLiteral("CheckPanel"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setProperty("helpContext", 8);

    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_linkCheck = new LinkCheckRunner(content);
    m_list = new QTreeWidget(content);
    m_list->setObjectName(QStringLiteral("CheckList"));
    m_list->setAccessibleName(QStringLiteral("Problèmes trouvés"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Champ"), QStringLiteral("Message")});
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_linkCheck);
    layout->addWidget(m_list);
    setWidget(content);
    // Double-click and Enter both activate a row.
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { emit fieldRequested(item->data(0, Qt::UserRole).toString()); });
}

namespace {

/// The field a finding is of: its control, or for another language's text its element.
QString fieldOf(const Finding &finding) { return finding.field.isEmpty() ? finding.element : finding.field; }

/// A finding's place in sheet order; the other languages' texts come after the table's fields.
qsizetype rowOf(const Finding &finding)
{
    const FieldDef *field = finding.field.isEmpty() ? nullptr : FieldTable::find(qPrintable(finding.field));
    return field ? FieldTable::indexOf(*field) : qsizetype(FieldTable::fields().size());
}

} // namespace

void CheckPanel::updateFindings(const QStringList &fields, const QList<Finding> &findings)
{
    QList<Finding> kept;
    qsizetype at = -1;
    for (const Finding &finding : std::as_const(m_findings)) {
        if (fields.contains(fieldOf(finding))) {
            at = at < 0 ? kept.size() : at;
            continue;
        }
        kept.append(finding);
    }
    if (at < 0 && findings.isEmpty())
        return;
    // In the place of the field's former findings, else in sheet order among the others.
    if (at < 0) {
        const qsizetype row = rowOf(findings.constFirst());
        at = std::find_if(kept.cbegin(), kept.cend(), [&](const Finding &other) { return rowOf(other) > row; }) -
             kept.cbegin();
    }
    for (qsizetype i = 0; i < findings.size(); ++i)
        kept.insert(at + i, findings[i]);
    if (kept == m_findings)
        return;
    const int current = m_list->indexOfTopLevelItem(m_list->currentItem());
    setFindings(kept);
    if (current >= 0 && current < m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(current));
}

void CheckPanel::setFindings(const QList<Finding> &findings)
{
    m_findings = findings;
    m_list->clear();
    const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    // Errors first, as they are what a download site rejects; each kind in sheet order.
    QList<Finding> ordered = findings;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const Finding &finding) { return finding.severity == Severity::Error; });
    QList<QTreeWidgetItem *> rows;
    for (const Finding &finding : std::as_const(ordered)) {
        // A text of a language beyond French and English has no given name: its element names its box.
        const bool otherLanguage = finding.field.isEmpty() && finding.element.count(u'/') == 1 &&
                                   DescriptionLanguages::fieldIndex(finding.element.section(u'/', 1)) >= 0;
        const QString page = otherLanguage && finding.page.isEmpty()
                                 ? QStringLiteral("Descriptions > ") + finding.element.section(u'/', 0, 0)
                                 : finding.page;
        auto *row = new QTreeWidgetItem({page, finding.label, finding.message});
        const bool isError = finding.severity == Severity::Error;
        row->setIcon(0, isError ? error : warning);
        // The icon's meaning for screen readers and tooltips.
        row->setToolTip(0, PadRules::severityName(finding.severity));
        row->setData(0, Qt::AccessibleTextRole, PadRules::severityName(finding.severity) + QStringLiteral(", ") + page);
        // The message quotes the field's text, which may look like HTML.
        row->setToolTip(2, plainToolTip(finding.message));
        row->setData(0, Qt::UserRole, otherLanguage ? finding.element : finding.field);
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
    for (int column = 0; column < 2; ++column)
        m_list->resizeColumnToContents(column);
    if (!rows.isEmpty())
        m_list->setCurrentItem(rows.first());
}

QString CheckPanel::summary(const QList<Finding> &findings)
{
    const qsizetype errors = PadRules::errorCount(findings);
    const qsizetype warnings = findings.size() - errors;
    if (findings.isEmpty())
        return QStringLiteral("Aucun problème trouvé");
    QStringList parts;
    if (errors)
        parts << counted(errors, "erreur", "erreurs");
    if (warnings)
        parts << counted(warnings, "avertissement", "avertissements");
    return parts.join(QStringLiteral(", "));
}

QString CheckPanel::counted(qsizetype count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(count > 1 ? many : one));
}
