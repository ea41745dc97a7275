#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

/// The list editor: adds, replaces and deletes the entries of one pick list.
/// It has no "OK": its entries are taken back however it is closed.
class TCombo : public QDialog {
    Q_OBJECT
public:
    explicit TCombo(QWidget *parent = nullptr);

    QFrame *Panel1;
    QPushButton *Button1;
    QLabel *Label1;
    QLineEdit *Edit1;
    QToolButton *SpeedButton1;
    QListWidget *ListBox1;

    void Init(const QComboBox *combo);
    void Init2(const QListWidget *checkList);
    /// Replaces the combo's items; its current text stays.
    void Result(QComboBox *combo) const;
    /// Replaces the check list's items; the entries still in the list keep
    /// their ticks. Emits no change of the check list.
    void Result2(QListWidget *checkList) const;

    /// Appends the edit's text, or puts it in place of the selected entry.
    void Envoi();
    /// Deletes the selected entry, if any.
    void Supprime();

    /// Enter validates; true when the key was consumed.
    bool Edit1KeyPress(const QKeyEvent &key);
    void SpeedButton1Click();
    void ListBox1Click();
    /// Delete removes the selected entry; true when the key was consumed.
    bool ListBox1KeyDown(const QKeyEvent &key);
    void Button1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList entries() const;
    void setEntries(const QStringList &entries);
    void clearEntry();
};
