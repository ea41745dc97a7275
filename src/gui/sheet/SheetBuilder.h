#pragma once

#include "core/format/FieldTable.h"

#include <QHash>
#include <QString>

class QGridLayout;
class QWidget;
class TZuzuva;

/// Builds the sheet's pages and controls from the field table.
class SheetBuilder {
public:
    explicit SheetBuilder(TZuzuva &sheet);
    /// PageControl1 with its pages, each empty until built.
    void build();
    /// The content of a page of PageControl1, its controls holding the
    /// values their fields hold.
    void buildPage(const char *page);

private:
    QWidget *buildFormPage(const char *page);
    QWidget *buildBlock(const BlockDef &block, QGridLayout *&rows);
    QWidget *buildDescriptions();
    QWidget *buildFillingMemo(const char *page);
    QWidget *createControl(const FieldDef &field);
    void addRow(QGridLayout *grid, int &row, const FieldDef *const *fields, int count);
    QWidget *withButton(const FieldDef &field, QWidget *control);
    void registerControl(QWidget *widget);

    TZuzuva &m_sheet;
};
