#include "FakePlatform.h"

#include "gui/platform/PrintText.h"

#include <QDialog>
#include <QPrinter>

void FakePlatform::answerQuestion(QMessageBox::StandardButton answer, const QString &expectedText)
{
    Answer a{QStringLiteral("question"), expectedText};
    a.button = answer;
    m_script.append(a);
}

void FakePlatform::expectError(const QString &expectedText)
{
    m_script.append(Answer(QStringLiteral("error"), expectedText));
}

void FakePlatform::answerInput(std::optional<QString> answer, const QString &expectedCaption)
{
    Answer a{QStringLiteral("input"), expectedCaption};
    a.input = std::move(answer);
    m_script.append(a);
}

void FakePlatform::answerOpenDialog(const FileDialogResult &answer)
{
    Answer a{QStringLiteral("open"), {}};
    a.file = answer;
    m_script.append(a);
}

void FakePlatform::answerSaveDialog(const FileDialogResult &answer)
{
    Answer a{QStringLiteral("save"), {}};
    a.file = answer;
    m_script.append(a);
}

void FakePlatform::answerModal(std::function<int(QDialog &)> callback)
{
    Answer a{QStringLiteral("modal"), {}};
    a.modal = std::move(callback);
    m_script.append(a);
}

QList<FakePlatform::Call> FakePlatform::callsOf(const QString &kind) const
{
    QList<Call> result;
    for (const Call &call : calls) {
        if (call.kind == kind)
            result.append(call);
    }
    return result;
}

QStringList FakePlatform::problems() const
{
    QStringList all = m_problems;
    for (const Answer &a : m_script)
        all.append(QStringLiteral("unused answer for a %1 %2").arg(a.kind, a.expected));
    return all;
}

void FakePlatform::reset()
{
    m_script.clear();
    m_problems.clear();
    calls.clear();
}

std::optional<FakePlatform::Answer> FakePlatform::take(const QString &kind, const QString &text)
{
    if (m_script.isEmpty() || m_script.constFirst().kind != kind) {
        m_problems.append(QStringLiteral("unexpected %1: %2").arg(kind, text));
        return std::nullopt;
    }
    Answer a = m_script.takeFirst();
    if (!a.expected.isEmpty() && a.expected != text)
        m_problems.append(QStringLiteral("%1 said \"%2\", expected \"%3\"").arg(kind, text, a.expected));
    return a;
}

QMessageBox::StandardButton FakePlatform::question(QWidget *, const QString &text, QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    Call call{QStringLiteral("question"), QStringLiteral("Avertissement"), text};
    call.buttons = buttons;
    call.defaultButton = defaultButton;
    calls.append(call);
    const auto a = take(call.kind, text);
    if (!a)
        return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    if (!buttons.testFlag(a->button))
        m_problems.append(QStringLiteral("question \"%1\" has no such button").arg(text));
    return a->button;
}

void FakePlatform::error(QWidget *, const QString &text)
{
    calls.append(Call{QStringLiteral("error"), {}, text});
    take(QStringLiteral("error"), text);
}

std::optional<QString> FakePlatform::inputBox(QWidget *, const QString &caption, const QString &prompt,
                                              const QString &initial)
{
    calls.append(Call{QStringLiteral("input"), caption, prompt, {initial}});
    const auto a = take(QStringLiteral("input"), caption);
    return a ? a->input : std::nullopt;
}

FileDialogResult FakePlatform::openFileDialog(QWidget *, const FileDialogRequest &request)
{
    Call call{QStringLiteral("open"), request.caption, request.fileName};
    call.request = request;
    calls.append(call);
    const auto a = take(call.kind, request.fileName);
    return a ? a->file : FileDialogResult{};
}

FileDialogResult FakePlatform::saveFileDialog(QWidget *, const FileDialogRequest &request)
{
    Call call{QStringLiteral("save"), request.caption, request.fileName};
    call.request = request;
    calls.append(call);
    const auto a = take(call.kind, request.fileName);
    return a ? a->file : FileDialogResult{};
}

int FakePlatform::runModal(QDialog &dialog)
{
    calls.append(Call{QStringLiteral("modal"), dialog.windowTitle(), dialog.metaObject()->className()});
    const auto a = take(QStringLiteral("modal"), dialog.windowTitle());
    if (!a)
        return QDialog::Rejected;
    return a->modal(dialog);
}

bool FakePlatform::openUrl(const QString &url)
{
    calls.append(Call{QStringLiteral("url"), {}, url});
    return shellResult;
}

bool FakePlatform::startProgram(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    calls.append(Call{QStringLiteral("start"), workingDirectory, program, arguments});
    return shellResult;
}

bool FakePlatform::openWithAssociatedProgram(const QString &path)
{
    calls.append(Call{QStringLiteral("associated"), {}, path});
    return shellResult;
}

void FakePlatform::helpContents(QWidget *, const QString &helpFile)
{
    calls.append(Call{QStringLiteral("help-contents"), {}, helpFile});
}

void FakePlatform::helpSearch(QWidget *, const QString &helpFile, const QString &keyword)
{
    calls.append(Call{QStringLiteral("help-search"), {}, helpFile, {keyword}});
}

void FakePlatform::helpContext(QWidget *, const QString &helpFile, int context)
{
    calls.append(Call{QStringLiteral("help-context"), {}, helpFile, {QString::number(context)}});
}

QDateTime FakePlatform::now() { return fixedNow; }

bool FakePlatform::setSystemTime(const QDateTime &utc)
{
    calls.append(Call{QStringLiteral("set-time"), {}, utc.toUTC().toString(Qt::ISODate)});
    return setTimeResult;
}

void FakePlatform::printLines(const QStringList &lines, const QFont &font)
{
    calls.append(Call{QStringLiteral("print"), font.family(), lines.join(u'\n'), lines});
    if (printPdfPath.isEmpty())
        return;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printPdfPath);
    printLinesOn(printer, lines, font);
}
