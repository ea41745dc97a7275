// The program file (.pml) and the publisher file (.cml): new, save, save as,
// open, the read-only check and the close question.
#include "core/document/DocumentSession.h"

#include "core/files/FileNames.h"
#include "core/files/PartFile.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace {

const QString kReadOnly = QStringLiteral("Fichier en lecture seule");
const QString kCloseQuestion = QStringLiteral("Enregistrer les fichiers ?");

std::optional<QString> partText(const QString &path, SheetPart kind)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return PartFile::read(path, kind);
}

} // namespace

DocumentSession::DocumentSession(SheetModel &model, Questions &questions, QObject *parent)
    : QObject(parent), m_model(model), m_questions(questions)
{
    connect(&m_watcher, &DocumentWatcher::changed, this, &DocumentSession::fileChanged);
}

Questions::Answer DocumentSession::ask(const QString &text, Questions::Choice choice,
                                       std::optional<Questions::Answer> preferred)
{
    Questions::Answer answer = Questions::Answer::Cancel;
    {
        const QScopedValueRollback asking(m_asking, m_asking + 1);
        answer = m_questions.ask(text, choice, preferred);
    }
    if (m_asking == 0 && !m_deferred.isEmpty())
        QMetaObject::invokeMethod(this, &DocumentSession::reportDeferred, Qt::QueuedConnection);
    return answer;
}

void DocumentSession::reportDeferred()
{
    const QSet<QString> paths = std::exchange(m_deferred, {});
    for (const QString &path : paths) {
        if (m_watcher.changedOnDisk(path))
            emit fileChanged(path);
    }
}

void DocumentSession::changeValues(const std::function<void()> &change)
{
    if (m_changeValues)
        m_changeValues(change);
    else
        change();
}

void DocumentSession::refuseOtherPartsFile(SheetPart kind, const QString &path) const
{
    const PartState &other = part(otherPart(kind));
    if (other.inUse && FileNames::sameFile(path, other.path))
        throw KivroError(QStringLiteral("Le fichier %1 contient déjà les infos %2 : les infos programme et les "
                                        "infos éditeur ne peuvent pas être enregistrées dans le même fichier.")
                             .arg(QDir::toNativeSeparators(path), kind == SheetPart::Program
                                                                      ? QStringLiteral("éditeur")
                                                                      : QStringLiteral("programme")));
}

void DocumentSession::takeFile(SheetPart kind, const QString &path)
{
    PartState &taken = part(kind);
    taken.path = path;
    taken.inUse = true;
    // A path of the other part only read from the settings is forgotten, so the two never name the same file.
    PartState &other = part(otherPart(kind));
    if (FileNames::sameFile(path, other.path)) {
        other.path.clear();
        other.inUse = false;
    }
}

bool DocumentSession::isReadOnly(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // The owner's write bit is the read-only attribute where the system has one.
    if (!(QFileInfo(path).permissions() & QFileDevice::WriteOwner)) {
        m_questions.warn(kReadOnly);
        return true;
    }
    // A regular file is replaced by a new one written beside it: its folder must take one.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (QFileInfo(path).isFile() && !(folder.permissions() & QFileDevice::WriteOwner)) {
        m_questions.warn(QStringLiteral("Le dossier %1 est en lecture seule : enregistrez le fichier ailleurs.")
                             .arg(QDir::toNativeSeparators(folder.filePath())));
        return true;
    }
    return false;
}

bool DocumentSession::mayReplace(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    return ask(QStringLiteral("Ce fichier existe déjà, le remplacer ?"), Questions::Choice::OkCancel) ==
           Questions::Answer::Yes;
}

void DocumentSession::savePart(SheetPart kind)
{
    applySourceEdits();
    PartState &saved = part(kind);
    if (saved.path.isEmpty() || !saved.inUse || isReadOnly(saved.path)) {
        m_questions.saveElsewhere(kind);
        return;
    }
    refuseOtherPartsFile(kind, saved.path);
    if (!mayOverwrite(saved.path))
        return;
    m_lines = m_model.partLines(kind);
    TextFile::writeLines(saved.path, m_lines);
    m_watcher.watch(saved.path);
    m_model.changed(kind) = false;
    watchFiles();
}

void DocumentSession::saveAs(SheetPart kind, const QString &path)
{
    refuseOtherPartsFile(kind, path);
    // Declining the overwrite keeps the previous path, so no later save
    // writes into the file the user refused to replace.
    if (!mayReplace(path))
        return;
    // Saved as a part, the sheet's values leave the PAD XML file.
    if (m_model.padFile())
        closePadFile();
    takeFile(kind, path);
    if (kind == SheetPart::Program)
        emit captionChanged(QFileInfo(path).fileName());
    savePart(kind);
}

void DocumentSession::save()
{
    applySourceEdits();
    if (m_model.padFile()) {
        // The file is written when the sheet changed it, or to put it back.
        if (m_model.programChanged || m_model.publisherChanged || m_watcher.changedOnDisk(padFilePath()))
            savePadFile();
        return;
    }
    // Only the parts that changed are written, so an unchanged file stays as
    // it is on disk; a part without a file of this run asks for a name.
    for (const SheetPart kind : {SheetPart::Program, SheetPart::Publisher}) {
        const PartState &saved = part(kind);
        if (m_model.changed(kind) || !saved.inUse || saved.path.isEmpty())
            savePart(kind);
    }
}

void DocumentSession::readPartText(SheetPart kind, const QString &path, const std::optional<QString> &text)
{
    PartState &read = part(kind);
    if (!text) {
        read.path.clear();
        read.inUse = false;
        return;
    }
    if (kind == SheetPart::Program)
        emit captionChanged(path);
    m_lines = TextFile::splitLines(*text);
    changeValues([&] { m_model.readPart(kind, m_lines); });
    takeFile(kind, path);
    m_model.changed(kind) = false;
}

void DocumentSession::openPart(SheetPart kind, const QString &path) { readPartText(kind, path, partText(path, kind)); }

void DocumentSession::openFile(const QString &path, const std::function<void()> &beforeChange)
{
    const SheetPart kind = FileNames::partOf(path);
    const std::optional<QString> text = partText(path, kind);
    if (beforeChange)
        beforeChange();
    // The sheet's values no longer come from one PAD XML file.
    if (text) {
        closePadFile();
        m_watcher.watch(path);
    }
    // Each part's flag is cleared by its own loading: unsaved work of the
    // other part stays marked.
    readPartText(kind, path, text);
    watchFiles();
}

bool DocumentSession::open(const QString &path, const std::function<void()> &beforeChange)
{
    if (FileNames::isPadXml(path))
        return openPadFile(path, beforeChange);
    const SheetPart kind = FileNames::partOf(path);
    if (QFileInfo(path).isFile())
        PartFile::read(path, kind);
    if (!askToSave(kind == SheetPart::Program, kind == SheetPart::Publisher))
        return false;
    emit captionChanged(QFileInfo(path).fileName());
    openFile(path, beforeChange);
    return true;
}

void DocumentSession::newProgram()
{
    m_lines.clear();
    changeValues([&] { m_model.readPart(SheetPart::Program, m_lines); });
    // A new program has no file yet: the next save asks for a name instead
    // of writing over the previous program's file.
    m_program = {};
    emit captionChanged(QStringLiteral("Fiche logiciel"));
    m_model.programChanged = false;
    closePadFile();
}

void DocumentSession::importLines(QStringList lines)
{
    changeValues([&] { m_model.importLines(lines); });
    m_lines = std::move(lines);
    m_model.programChanged = false;
    m_model.publisherChanged = false;
    // The imported document has no files yet, as after Nouveau: the next
    // save asks for names instead of writing over the files opened before.
    m_program = {};
    m_publisher = {};
    closePadFile();
}

void DocumentSession::importFile(const QString &path, const std::function<void()> &beforeChange)
{
    QStringList lines = TextFile::readLines(path);
    if (beforeChange)
        beforeChange();
    importLines(std::move(lines));
    emit captionChanged(QFileInfo(path).fileName());
}

bool DocumentSession::askToSave(bool program, bool publisher)
{
    // An edit the document cannot take still gets the question: "Non" drops it.
    std::optional<QString> sourceError;
    try {
        applySourceEdits();
    } catch (const KivroError &error) {
        sourceError = error.message();
    }
    // A PAD XML file holds both parts: replacing either ends it.
    if (m_model.padFile())
        program = publisher = true;
    const auto pending = [&] {
        return (program && m_model.programChanged) || (publisher && m_model.publisherChanged) || sourceEdited();
    };
    if (!pending())
        return true;
    const QString question = sourceError ? *sourceError + QStringLiteral("\n\n") + kCloseQuestion : kCloseQuestion;
    const Questions::Answer answer = ask(question, Questions::Choice::YesNoCancel);
    if (answer == Questions::Answer::No) {
        if (sourceEdited())
            emit sourceReplaced(m_sourceShown);
        return true;
    }
    if (answer != Questions::Answer::Yes)
        return false;
    save();
    // Go on only when the work at stake was written; a cancelled save
    // dialog stops the command with nothing lost.
    return !pending();
}
