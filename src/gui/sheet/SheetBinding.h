#pragma once

#include <QObject>

#include <vector>

struct FieldDef;
class SheetModel;
class QWidget;

/// The one binding of the sheet's controls to its model, and the one place
/// in the window that switches over field kinds: a control made for a field
/// takes the field's value and choices, the user's changes go into the
/// model, and the model's changes, whoever made them, show in the control.
class SheetBinding : public QObject {
public:
    explicit SheetBinding(SheetModel &model);

    /// Binds the control made for `field`; setting its value reports nothing.
    void bind(const FieldDef &field, QWidget *control);

private:
    /// The model's value (and choices) into the field's control, when it holds another.
    void show(const FieldDef &field, bool items = false);
    /// Runs `take` unless the control is being given the model's value.
    template <typename Take> void fromControl(const FieldDef &field, Take take);

    SheetModel &m_model;
    std::vector<QWidget *> m_controls; // by row of the field table; nullptr until bound
    const FieldDef *m_showing = nullptr;
};
