#include "gui/sheet/CheckPanel.h"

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

void CheckPanel::setFindings(const QList<Finding> &findings)
{
    m_list->clear();
    const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    // Errors first, as they are what a download site rejects; each kind in sheet order.
    QList<Finding> ordered = findings;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const Finding &finding) { return finding.severity == Severity::Error; });
    QList<QTreeWidgetItem *> rows;
    for (const Finding &finding : std::as_const(ordered)) {
        auto *row = new QTreeWidgetItem({finding.page, finding.label, finding.message});
        const bool isError = finding.severity == Severity::Error;
        row->setIcon(0, isError ? error : warning);
        // The icon's meaning for screen readers and tooltips.
        row->setToolTip(0, PadRules::severityName(finding.severity));
        row->setData(0, Qt::AccessibleTextRole,
                     PadRules::severityName(finding.severity) + QStringLiteral(", ") + finding.page);
        // The message quotes the field's text, which may look like HTML.
        row->setToolTip(2, plainToolTip(finding.message));
        row->setData(0, Qt::UserRole, finding.field);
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
