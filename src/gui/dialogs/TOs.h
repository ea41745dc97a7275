#pragma once

#include "core/format/PadFormat.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

/// The supported-systems dialog: one box per system of the document's
/// version, read from and written to the "O.S." field. What the field holds
/// beyond the boxes is shown under them and written back: nothing is dropped.
class TOs : public QDialog {
    Q_OBJECT
public:
    explicit TOs(PadVersion version = PadVersion::V3, QWidget *parent = nullptr);

    /// `CheckBox1`, `CheckBox2`...: the version's systems in the format's order, the order they are written in.
    QList<QCheckBox *> CheckBox;
    QPushButton *Button1;
    QPushButton *Button2;

    /// Ticks the boxes the text names and shows the rest under them ("autres : ..."); unticks none.
    void Init(const QString &text);
    /// When accepted with "OK": the ticked systems, then the names no box
    /// shows, separated by commas; the text as given when no box changed.
    /// Empty otherwise.
    void Result(QString &text) const;

    void Button1Click();
    void Button2Click();

    void reject() override;

private:
    QList<bool> ticks() const;
    void fitToContents();

    QGridLayout *m_boxes;
    QScrollArea *m_othersArea;
    QLabel *m_othersLabel;
    PadVersion m_version;
    QString m_text;
    QStringList m_others;
    QList<bool> m_initialTicks;
    bool m_accepted = false;
};
