#pragma once

#include <QObject>

class QWidget;
class TZuzuva;

/// The sheet's control named `name`, its page built first if need be.
QWidget *sheetControl(const TZuzuva &sheet, const char *name);

/// A control of the sheet held by its given name and used like a pointer
/// (as QPointer is): reaching it builds its page when that was not built yet.
template <typename T> class SheetControl {
public:
    SheetControl(const TZuzuva &sheet, const char *name) : m_sheet(sheet), m_name(name) {}
    SheetControl(const SheetControl &) = delete;
    SheetControl &operator=(const SheetControl &) = delete;

    T *get() const { return qobject_cast<T *>(sheetControl(m_sheet, m_name)); }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }
    operator T *() const { return get(); }

private:
    const TZuzuva &m_sheet;
    const char *m_name;
};
