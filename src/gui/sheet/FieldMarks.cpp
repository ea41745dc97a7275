#include "gui/sheet/FieldMarks.h"

#include "core/check/LiveCheck.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/PlainText.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

namespace {

constexpr int kMarkSize = 16;

/// Where typing happens: a combo's line edit, else the control itself.
QWidget *typedInto(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        return combo->lineEdit();
    return control;
}

} // namespace

FieldMarks::FieldMarks(TZuzuva &sheet) : QObject(&sheet), m_sheet(sheet)
{
    connect(&sheet.model(), &SheetModel::valueChanged, this, &FieldMarks::recheck);
    connect(&sheet.model(), &SheetModel::descriptionChanged, this, &FieldMarks::recheckDescription);
}

QLabel *FieldMarks::mark(const QString &field) const
{
    QLabel *mark = m_marks.value(field);
    return mark && !mark->isHidden() ? mark : nullptr;
}

QString FieldMarks::version() const
{
    const PadXmlFile *file = m_sheet.model().padFile();
    return file ? file->version() : QStringLiteral("1.15");
}

void FieldMarks::recheckDescription(qsizetype block, int field)
{
    const DescriptionBlock &changed = m_sheet.model().otherDescriptions().at(block);
    const QString name = changed.language + u'/' + DescriptionLanguages::fieldName(field);
    if (!concerns(name))
        return;
    QWidget *control = m_sheet.builtControl(qPrintable(name));
    const QList<Finding> findings = LiveCheck::checkDescription(changed.language, field, changed.texts.at(field),
                                                                version(), m_sheet.platform().now().date());
    if (findings != m_findings.value(name))
        show(name, control, findings);
    emit findingsChanged({name}, findings);
}

bool FieldMarks::concerns(const QString &field) const
{
    // Typing happens in the box with the focus; a value a file or a command sets is checked again
    // only where a mark stands, so that opening a document checks nothing.
    if (m_marked > 0 && !m_findings.value(field).isEmpty())
        return true;
    const QWidget *focus = QApplication::focusWidget();
    if (focus && qobject_cast<const QComboBox *>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus && focus->objectName() == field;
}

void FieldMarks::recheck(const FieldDef &field)
{
    if (!concerns(QString::fromLatin1(field.name)))
        return;
    const SheetModel &model = m_sheet.model();
    const QString version = this->version();
    const QDate today = m_sheet.platform().now().date();
    const LiveCheck::Values values = [&model](const FieldDef &each) { return model.plainValue(each); };
    QStringList fields;
    QList<Finding> found;
    for (const FieldDef *tied : LiveCheck::tiedTo(field)) {
        // A page not built has no box to mark: it is checked when its field next changes.
        QWidget *control =
            tied->kind == FieldKind::Edit || tied->kind == FieldKind::Combo || tied->kind == FieldKind::Memo
                ? m_sheet.builtControl(tied->name)
                : nullptr;
        if (!control)
            continue;
        const QList<Finding> findings = LiveCheck::check(*tied, values, version, today);
        fields << QString::fromLatin1(tied->name);
        found += findings;
        const QString name = QString::fromLatin1(tied->name);
        if (findings != m_findings.value(name))
            show(name, control, findings);
    }
    if (!fields.isEmpty())
        emit findingsChanged(fields, found);
}

void FieldMarks::show(const QString &field, QWidget *control, const QList<Finding> &findings)
{
    m_marked += (findings.isEmpty() ? 0 : 1) - (m_findings.value(field).isEmpty() ? 0 : 1);
    m_findings.insert(field, findings);
    QWidget *box = typedInto(control);
    QLabel *mark = m_marks.value(field);
    if (findings.isEmpty()) {
        if (mark)
            mark->hide();
        box->setAccessibleDescription(QString());
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->setTextMargins(0, 0, 0, 0);
        return;
    }
    if (!mark) {
        mark = new QLabel(box);
        mark->setObjectName(QStringLiteral("Mark") + field);
        mark->setFixedSize(kMarkSize, kMarkSize);
        mark->setCursor(Qt::ArrowCursor);
        // Never a stop of the tab key: the field keeps the focus.
        mark->setFocusPolicy(Qt::NoFocus);
        m_marks.insert(field, mark);
        box->installEventFilter(this);
    }
    const bool error = PadRules::errorCount(findings) > 0;
    // A round sign for an error, a triangle for a warning: the shape tells, not only the colour.
    mark->setPixmap(m_sheet.style()
                        ->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning)
                        .pixmap(kMarkSize, kMarkSize));
    QStringList lines;
    for (const Finding &finding : findings)
        lines << PadRules::severityName(finding.severity) + QStringLiteral(" : ") + finding.message;
    const QString said = lines.join(u'\n');
    mark->setToolTip(plainToolTip(said));
    mark->setAccessibleName(error ? tr("Erreur") : tr("Avertissement"));
    mark->setAccessibleDescription(said);
    box->setAccessibleDescription(said);
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->setTextMargins(0, 0, kMarkSize + 4, 0);
    place(box, mark);
    mark->show();
    mark->raise();
}

bool FieldMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        auto *box = static_cast<QWidget *>(watched);
        for (QLabel *mark : std::as_const(m_marks)) {
            if (mark->parentWidget() == box)
                place(box, mark);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FieldMarks::place(QWidget *control, QLabel *mark)
{
    // At the right edge, clear of a memo's scroll bar; a one-line box's centre, a memo's top.
    int right = control->width() - kMarkSize - 3;
    int top = (control->height() - kMarkSize) / 2;
    if (auto *memo = qobject_cast<Memo *>(control)) {
        if (memo->verticalScrollBar()->isVisible())
            right -= memo->verticalScrollBar()->width();
        top = 3;
    }
    mark->move(right, top);
}
