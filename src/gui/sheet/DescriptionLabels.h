#pragma once

#include <QList>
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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();

    struct Row {
        QLabel *label;
        QList<QWidget *> boxes;
        QLabel *counter;
    };
    QList<Row> m_rows;
};
