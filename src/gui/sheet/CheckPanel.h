#pragma once

#include "core/check/PadRules.h"

#include <QDockWidget>

class LinkCheckRunner;
class QTreeWidget;

/// The findings of "Vérifier", at the bottom of the main window: one row a
/// finding (icon, page, field, message). Double-click or Enter on a row asks
/// for its field; its help context is the rules' page.
class CheckPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit CheckPanel(QWidget *parent = nullptr);

    /// Replaces the list; the first row becomes current.
    void setFindings(const QList<Finding> &findings);
    /// The findings of these fields (control names) replaced by `findings`,
    /// the others kept; the current row stays the same finding where it can.
    void updateFindings(const QStringList &fields, const QList<Finding> &findings);
    /// The findings listed.
    const QList<Finding> &findings() const { return m_findings; }
    QTreeWidget *list() const { return m_list; }
    /// "Vérifier les liens", above the list.
    LinkCheckRunner *linkCheck() const { return m_linkCheck; }

    /// "2 erreurs, 1 avertissement", or "Aucun problème trouvé".
    static QString summary(const QList<Finding> &findings);
    /// "1 erreur", "3 erreurs": the count and its word, singular up to one.
    static QString counted(qsizetype count, const char *one, const char *many);

signals:
    /// The control name of the field of the finding the user chose.
    void fieldRequested(const QString &field);

private:
    QTreeWidget *m_list;
    LinkCheckRunner *m_linkCheck;
    QList<Finding> m_findings;
};
