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

    /// The findings the last check gave the field (a control's name,
    /// "Edit19", or a text of another language's block, "German/Keywords").
    QList<Finding> findings(const QString &field) const { return m_findings.value(field); }
    QList<Finding> findings(const FieldDef &field) const { return findings(QString::fromLatin1(field.name)); }
    /// The mark of a field, nullptr while it has none.
    QLabel *mark(const QString &field) const;
    QLabel *mark(const FieldDef &field) const { return mark(QString::fromLatin1(field.name)); }

signals:
    /// The findings of these fields (control names) are now these.
    void findingsChanged(const QStringList &fields, const QList<Finding> &findings);

private:
    /// Whether a change of the field is the user's typing, or touches a mark.
    bool concerns(const QString &field) const;
    /// Checks the fields a change of `field` concerns, those on a page built.
    void recheck(const FieldDef &field);
    /// Checks a text of another language's block.
    void recheckDescription(qsizetype block, int field);
    void show(const QString &field, QWidget *control, const QList<Finding> &findings);
    bool eventFilter(QObject *watched, QEvent *event) override;
    static void place(QWidget *control, QLabel *mark);

    TZuzuva &m_sheet;
    QString version() const;

    QHash<QString, QList<Finding>> m_findings; // by field name
    QHash<QString, QLabel *> m_marks;
    int m_marked = 0; // fields whose last check found something
};
