#pragma once

#include <QDialog>

class Platform;
class QLabel;
class QLineEdit;
class QPushButton;

/// The browser path dialog: sets or clears the program the preview starts.
class TFixerNav : public QDialog {
    Q_OBJECT
public:
    explicit TFixerNav(Platform &platform, QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;

    void Init(const QString &path);
    /// Takes the edit's text (which may be empty) into `path` when accepted with "OK".
    void Result(QString &path) const;

    /// "...": picks the program in an open dialog that starts at the edit's text.
    void Button1Click();
    void Button2Click();
    void Button3Click();

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Platform &m_platform;
    bool m_accepted = false;
};
