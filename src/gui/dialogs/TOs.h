#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

/// The supported-systems dialog: fourteen boxes read from and written to the "O.S." field.
class TOs : public QDialog {
    Q_OBJECT
public:
    explicit TOs(QWidget *parent = nullptr);

    static constexpr int SystemCount = 14;
    /// `CheckBox1` .. `CheckBox14`, in the order the text is built.
    QCheckBox *CheckBox[SystemCount];
    QPushButton *Button1;
    QPushButton *Button2;

    /// Ticks the boxes the text names (upper-cased a to z, plain substrings); unticks none.
    void Init(const QString &text);
    /// The text built from the ticked boxes when accepted with "OK", else empty.
    void Result(QString &text) const;

    void Button1Click();
    void Button2Click();

    void reject() override;

private:
    bool m_accepted = false;
};
