#pragma once

#include <QGroupBox>

class QButtonGroup;

/// A captioned group of exclusive choices with a selected index, -1 for none.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int itemIndex() const;
    /// Selects item `index`, or nothing for -1.
    void setItemIndex(int index);
    QStringList items() const { return m_items; }

signals:
    /// The selected index changed, by the user or the program.
    void changed();

private:
    QButtonGroup *m_buttons;
    QStringList m_items;
};
