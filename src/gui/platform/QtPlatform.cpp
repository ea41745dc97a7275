#include "gui/platform/QtPlatform.h"

#include "core/text/KivroError.h"
#include "gui/platform/HelpWindow.h"
#include "gui/platform/PrintText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_UNIX)
#include <ctime>
#endif

namespace {

QString buttonText(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return QStringLiteral("OK");
    case QMessageBox::Cancel:
        return QStringLiteral("Annuler");
    case QMessageBox::Yes:
        return QStringLiteral("&Oui");
    case QMessageBox::No:
        return QStringLiteral("&Non");
    default:
        return {};
    }
}

FileDialogResult runFileDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Kivro asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    if (!request.directory.isEmpty())
        dialog.setDirectory(request.directory);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);

    FileDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.accepted = true;
    result.path = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    result.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (result.filterIndex < 1)
        result.filterIndex = 1;
    return result;
}

} // namespace

QStringList qtNameFilters(const QString &classicFilter)
{
    QStringList filters;
    const QStringList parts = classicFilter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const qsizetype paren = description.indexOf(u'(');
        if (paren > 0)
            description = description.left(paren).trimmed();
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        filters.append(QStringLiteral("%1 (%2)").arg(description, patterns.join(u' ')));
    }
    return filters;
}

void QtPlatform::prepareQuestion(QMessageBox &box, const QString &text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton)
{
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Avertissement"));
    // Texts carry field values and file names: markup in them is shown, never followed.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(buttons);
    for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
        if (QAbstractButton *button = box.button(b))
            button->setText(buttonText(b));
    }
    if (!buttons.testFlag(QMessageBox::Cancel) && buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
}

void QtPlatform::prepareError(QMessageBox &box, const QString &text)
{
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QApplication::applicationName());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(buttonText(QMessageBox::Ok));
}

void QtPlatform::prepareInput(QInputDialog &dialog, const QString &caption, const QString &prompt,
                              const QString &initial)
{
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    // The dialog has no text format of its own: its one label is the prompt's.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    dialog.resize(qMax(dialog.sizeHint().width(), 400), dialog.sizeHint().height());
}

QMessageBox::StandardButton QtPlatform::question(QWidget *parent, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(parent);
    prepareQuestion(box, text, buttons, defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void QtPlatform::error(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    prepareError(box, text);
    box.exec();
}

std::optional<QString> QtPlatform::inputBox(QWidget *parent, const QString &caption, const QString &prompt,
                                            const QString &initial)
{
    QInputDialog dialog(parent);
    prepareInput(dialog, caption, prompt, initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

FileDialogResult QtPlatform::openFileDialog(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

FileDialogResult QtPlatform::saveFileDialog(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

int QtPlatform::runModal(QDialog &dialog) { return dialog.exec(); }

bool QtPlatform::openUrl(const QString &url) { return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode)); }

bool QtPlatform::startProgram(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    return QProcess::startDetached(program, arguments, workingDirectory);
}

bool QtPlatform::openWithAssociatedProgram(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtPlatform::helpContents(QWidget *parent, const QString &helpFile)
{
    HelpWindow window(*this, helpFile, parent);
    window.showContents();
    window.exec();
}

void QtPlatform::helpSearch(QWidget *parent, const QString &helpFile, const QString &keyword)
{
    HelpWindow window(*this, helpFile, parent);
    window.showSearch(keyword);
    window.exec();
}

void QtPlatform::helpContext(QWidget *parent, const QString &helpFile, int context)
{
    HelpWindow window(*this, helpFile, parent);
    window.showContext(context);
    window.exec();
}

QDateTime QtPlatform::now() { return QDateTime::currentDateTime(); }

bool QtPlatform::setSystemTime(const QDateTime &utc)
{
    const QDateTime t = utc.toUTC();
#if defined(Q_OS_WIN)
    SYSTEMTIME st{};
    st.wYear = WORD(t.date().year());
    st.wMonth = WORD(t.date().month());
    st.wDay = WORD(t.date().day());
    st.wHour = WORD(t.time().hour());
    st.wMinute = WORD(t.time().minute());
    st.wSecond = WORD(t.time().second());
    return SetSystemTime(&st) != 0;
#elif defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    timespec ts{};
    ts.tv_sec = time_t(t.toSecsSinceEpoch());
    return clock_settime(CLOCK_REALTIME, &ts) == 0;
#else
    Q_UNUSED(t);
    return false;
#endif
}

void QtPlatform::printLines(const QStringList &lines, const QFont &font)
{
    if (QPrinterInfo::defaultPrinter().isNull())
        throw KivroError(QStringLiteral("Aucune imprimante par défaut sélectionnée"));
    QPrinter printer(QPrinterInfo::defaultPrinter());
    printer.setDocName(QApplication::applicationName());
    printLinesOn(printer, lines, font);
}
