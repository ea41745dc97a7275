#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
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
    /// Binds the control made for one text (its place, DescriptionLanguages)
    /// of the block of a language beyond French and English: a line edit or a memo.
    void bindDescription(const QString &language, int field, QWidget *control);

private:
    /// The model's value (and choices) into the field's control, when it holds another.
    void show(const FieldDef &field, bool items = false);
    /// Runs `take` unless the control is being given the model's value.
    template <typename Take> void fromControl(const FieldDef &field, Take take);

    void showDescription(qsizetype block, int field);

    SheetModel &m_model;
    std::vector<QWidget *> m_controls; // by row of the field table; nullptr until bound
    const FieldDef *m_showing = nullptr;
    // The other languages' controls, by language; a page taken away leaves null pointers.
    QHash<QString, std::array<QPointer<QWidget>, 6>> m_descriptions;
    bool m_showingDescription = false;
};
