#pragma once

#include "core/check/PadRules.h"

#include <QHash>
#include <QList>
#include <QObject>

class QLabel;
class QWidget;
class TZuzuva;

/// The check while typing: a field whose value the format rejects, or that
/// a site would, gets a mark at its right (a round error sign or a
/// triangular warning sign, told apart by shape and by its accessible name),
/// its messages as its tooltip in plain text and as the field's accessible
/// description. Only the field changed is checked again, with the fields its
/// rules tie to it; nothing is modal and the focus stays where it is.
class FieldMarks : public QObject {
    Q_OBJECT
public:
    explicit FieldMarks(TZuzuva &sheet);

    /// The findings the last check gave the field.
    QList<Finding> findings(const FieldDef &field) const { return m_findings.value(&field); }
    /// The mark of a field, nullptr while it has none.
    QLabel *mark(const FieldDef &field) const;

signals:
    /// The findings of these fields (control names) are now these.
    void findingsChanged(const QStringList &fields, const QList<Finding> &findings);

private:
    /// Checks the fields a change of `field` concerns, those on a page built.
    void recheck(const FieldDef &field);
    void show(const FieldDef &field, QWidget *control, const QList<Finding> &findings);
    bool eventFilter(QObject *watched, QEvent *event) override;
    static void place(QWidget *control, QLabel *mark);

    TZuzuva &m_sheet;
    QHash<const FieldDef *, QList<Finding>> m_findings;
    QHash<const FieldDef *, QLabel *> m_marks;
};
