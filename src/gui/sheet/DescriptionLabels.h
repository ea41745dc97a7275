#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;

/// The column of labels at the left of "Descriptions": each label stands at
/// the height of the box it names (and, below it, a counter), whichever
/// language page is shown.
class DescriptionLabels : public QWidget {
    Q_OBJECT
public:
    explicit DescriptionLabels(QWidget *parent = nullptr);

    /// A label for `boxes`, one box a language page (the first is the
    /// label's buddy), with an optional counter under it.
    void addRow(const QString &caption, const QList<QWidget *> &boxes, QLabel *counter);
    /// One box more for each row, in the rows' order: a language page added.
    void addBoxes(const QList<QWidget *> &boxes);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();

    struct Row {
        QLabel *label;
        QList<QPointer<QWidget>> boxes; // a language page taken away leaves a null one
        QLabel *counter;
    };
    QList<Row> m_rows;
};
