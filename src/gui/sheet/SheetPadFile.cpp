// A PAD XML file as the sheet's document: opened, shown on the Source page
// as it will be written, and saved in place with only the changed fields'
// text replaced.
#include "core/document/DocumentWatcher.h"
#include "core/document/PadXmlFields.h"
#include "core/format/FieldTable.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace {

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw KivroError::cannotOpen(path);
    return file.readAll();
}

/// The file read, or a message that names it and says why it is not opened.
PadXmlFile parsed(const QString &path, const QByteArray &bytes)
{
    try {
        return PadXmlFile::read(bytes);
    } catch (const KivroError &error) {
        throw KivroError(
            QStringLiteral("Le fichier %1 n'est pas ouvert : %2").arg(QDir::toNativeSeparators(path), error.message()));
    }
}

/// The Source page's text as bytes of the file: its encoding, its byte order
/// mark and its line ends.
QByteArray sourceBytes(const QString &text, const PadXmlFile &file)
{
    const TextFile::DecodedText original = TextFile::decodeDetailed(file.bytes());
    QString withEnds = text;
    if (original.text.contains(QLatin1StringView("\r\n")))
        withEnds.replace(u'\n', QLatin1StringView("\r\n"));
    std::optional<QByteArray> bytes = TextFile::encodeExactly(withEnds, file.encodingName());
    if (!bytes)
        throw KivroError(QStringLiteral("Page Source : le texte contient un caractère que l'encodage %1 du fichier "
                                        "ne peut pas écrire.")
                             .arg(QString::fromLatin1(file.encodingName())));
    // UTF-16 and UTF-32 come with their mark; UTF-8 keeps the file's.
    if (original.byteOrderMark > 0 && file.encodingName() == "UTF-8")
        bytes->prepend("\xEF\xBB\xBF");
    return *bytes;
}

} // namespace

bool TZuzuva::openPadFile(const QString &path)
{
    PadXmlFile file = parsed(path, readFileBytes(path));
    if (!askToSave(true, true))
        return false;
    showFirstPages();
    takePadFile(path, std::move(file));
    edit("Edit1")->setFocus();
    return true;
}

void TZuzuva::reloadPadFile()
{
    // A copy: the path is replaced with the document it belongs to.
    const QString path = m_model.padFilePath();
    takePadFile(path, parsed(path, readFileBytes(path)));
}

void TZuzuva::takePadFile(const QString &path, PadXmlFile file)
{
    const QByteArray bytes = file.bytes();
    changeValues([&] { m_model.openPadFile(path, std::move(file)); });
    setCaption(path);
    // The file holds both parts: no .pml or .cml is written for it.
    FichierProg.clear();
    FichierSoc.clear();
    m_progFileInUse = false;
    m_socFileInUse = false;
    m_watcher->watch(path, bytes);
    watchFiles();
}

void TZuzuva::closePadFile()
{
    m_model.closePadFile();
    watchFiles();
}

QString TZuzuva::padFilePath() const { return m_model.padFilePath(); }

QByteArray TZuzuva::padFileBytes() const { return m_model.padFile() ? m_model.writtenPadFile().bytes() : QByteArray(); }

void TZuzuva::savePadFile()
{
    applySourceEdits();
    const QString path = m_model.padFilePath();
    if (LectureSeule(path)) {
        SaveAs(SheetPart::Program);
        return;
    }
    if (!mayOverwrite(path))
        return;
    savePadFileAs(path);
}

void TZuzuva::savePadFileAs(const QString &path)
{
    PadXmlFile file = m_model.writtenPadFile();
    // What replaces the file is read once more: Kivro writes no XML that is not well-formed.
    PadXmlFile::read(file.bytes());
    TextFile::writeBytes(path, file.bytes());
    m_watcher->watch(path, file.bytes());
    m_model.padFileSaved(path, std::move(file));
    setCaption(path);
    watchFiles();
}

void TZuzuva::readPadSource(const QString &text)
{
    if (!m_model.padFile()) {
        PadDocument readBack = document();
        QStringList lines = TextFile::splitLines(text);
        Pad::readAll(readBack, lines);
        refuseDroppedSource(text, readBack);
        // The source is the PAD 1.15 document, which has no place for what
        // later versions brought: a field it does not give keeps its value.
        const PadDocument before = document();
        for (const FieldDef &field : FieldTable::fields()) {
            if (field.since && readBack.text(field.name).isEmpty())
                readBack.setText(field.name, before.text(field.name));
        }
        Lignes = std::move(lines);
        show(readBack);
        return;
    }
    const QByteArray bytes = sourceBytes(text, *m_model.padFile());
    PadXmlFile edited = [&] {
        try {
            return PadXmlFile::read(bytes);
        } catch (const KivroError &error) {
            throw KivroError(QStringLiteral("Page Source : %1").arg(error.message()));
        }
    }();
    changeValues([&] { m_model.editPadFile(std::move(edited)); });
    watchFiles();
}

void TZuzuva::refuseDroppedSource(const QString &text, const PadDocument &readBack) const
{
    std::optional<PadXmlFile> edited;
    try {
        edited = PadXmlFile::read(TextFile::encode(text));
    } catch (const KivroError &error) {
        // Text that was not well-formed when shown (the user's own extension
        // lines) is read leniently, as the readers always did.
        try {
            PadXmlFile::read(TextFile::encode(m_sourceShown));
        } catch (const KivroError &) {
            return;
        }
        throw KivroError(QStringLiteral("Page Source : %1").arg(error.message()));
    }
    std::optional<PadXmlFile> written;
    try {
        written = PadXmlFile::read(TextFile::encode(TextFile::joinLines(Pad::Result(readBack))));
    } catch (const KivroError &) {
        // The user's extension lines make the written document unreadable:
        // nothing to compare with, and the export says so itself.
        return;
    }
    const std::optional<PadXmlFields::Dropped> dropped = PadXmlFields::firstDropped(*edited, *written);
    if (!dropped)
        return;
    const QString where = QStringLiteral("Page Source, ligne %1 : ").arg(dropped->line);
    const QString keep = QStringLiteral(" Pour le garder, ouvrez un fichier PAD (.xml) avec « Ouvrir... ».");
    if (dropped->fixed)
        throw KivroError(
            where +
            QStringLiteral("Kivro écrit toujours la même valeur dans %1 : cette modification serait perdue.")
                .arg(dropped->path) +
            keep);
    throw KivroError(where +
                     QStringLiteral("aucun champ de la fiche ne contient l'élément %1 : il serait perdu dans les "
                                    "fichiers .pml et .cml.")
                         .arg(dropped->path) +
                     keep);
}

void TZuzuva::showDocumentStatus(const QString &text)
{
    if (m_mainForm)
        m_mainForm->showDocumentStatus(text);
}
