#pragma once

#include <QScrollArea>

/// A scroll area over one widget that keeps the child with the focus in
/// view, however it got the focus: Tab, a click, a label's shortcut or the
/// program (QScrollArea by itself follows Tab only).
class FocusScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FocusScrollArea(QWidget *content, QWidget *parent = nullptr);
};
