#pragma once

#include <QWidget>

/// The head of the page "AFAS": each association's logo beside its name.
class AssociationLogos : public QWidget {
    Q_OBJECT
public:
    explicit AssociationLogos(QWidget *parent = nullptr);
};
