// A PAD XML file as the document: opened, shown on the Source page as it will
// be written, and saved in place with only the changed fields' text replaced.
#include "core/document/DocumentSession.h"

#include "core/document/PadXmlFields.h"
#include "core/files/FileNames.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

std::optional<QByteArray> readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

/// The file read, or a message that names it and says why it is not opened.
PadXmlFile parsed(const QString &path)
{
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes)
        throw KivroError::cannotOpen(path);
    try {
        return PadXmlFile::read(*bytes);
    } catch (const KivroError &error) {
        throw KivroError(
            QStringLiteral("Le fichier %1 n'est pas ouvert : %2").arg(QDir::toNativeSeparators(path), error.message()));
    }
}

/// The encoding the text's own declaration names; nothing without one.
std::optional<QByteArray> declaredEncoding(const QString &text)
{
    // The declaration is ASCII: the rest of the text cannot change what it names.
    QString ascii = text.left(1024);
    for (QChar &c : ascii) {
        if (c.unicode() > 0x7F)
            c = u'?';
    }
    const TextFile::DecodedText probe = TextFile::decodeDetailed(TextFile::encode(ascii));
    if (!probe.declared)
        return std::nullopt;
    return probe.encoding;
}

/// The text with each character the encoding cannot hold written as a
/// character reference, as the fields write them.
QString withReferences(const QString &text, QByteArrayView encoding)
{
    QString written;
    written.reserve(text.size());
    QHash<char32_t, bool> held;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QStringView character = QStringView(text).sliced(i, pair ? 2 : 1);
        const char32_t code = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        if (code > 0x7F) {
            auto found = held.find(code);
            if (found == held.end())
                found = held.insert(code, TextFile::encodeExactly(character.toString(), encoding).has_value());
            if (!*found) {
                written += QStringLiteral("&#x%1;").arg(QString::number(uint(code), 16).toUpper());
                i += pair ? 1 : 0;
                continue;
            }
        }
        written += character;
        i += pair ? 1 : 0;
    }
    return written;
}

/// The Source page's text as bytes of the file: in the encoding its
/// declaration now names, with the file's byte order mark and line ends.
QByteArray sourceBytes(const QString &text, const PadXmlFile &file)
{
    QString withEnds = text;
    if (file.text().contains(QLatin1StringView("\r\n")))
        withEnds.replace(u'\n', QLatin1StringView("\r\n"));
    const QByteArray encoding = declaredEncoding(withEnds).value_or(file.encodingName());
    std::optional<QByteArray> bytes = TextFile::encodeExactly(withReferences(withEnds, encoding), encoding);
    if (!bytes)
        throw KivroError(
            QStringLiteral("Page Source : Kivro ne sait pas écrire l'encodage %1.").arg(QString::fromLatin1(encoding)));
    // UTF-16 and UTF-32 come with their mark; UTF-8 keeps the file's.
    if (file.hasByteOrderMark() && encoding.compare("UTF-8", Qt::CaseInsensitive) == 0)
        bytes->prepend("\xEF\xBB\xBF");
    return *bytes;
}

} // namespace

QByteArray DocumentSession::padFileBytes() const
{
    return m_model.padFile() ? m_model.writtenPadFile().bytes() : QByteArray();
}

bool DocumentSession::openPadFile(const QString &path, const std::function<void()> &beforeChange)
{
    PadXmlFile file = parsed(path);
    if (!askToSave(true, true))
        return false;
    if (beforeChange)
        beforeChange();
    takePadFile(path, std::move(file));
    return true;
}

void DocumentSession::reloadPadFile()
{
    // A copy: the path is replaced with the document it belongs to.
    const QString path = padFilePath();
    takePadFile(path, parsed(path));
}

void DocumentSession::takePadFile(const QString &path, PadXmlFile file)
{
    const QByteArray bytes = file.bytes();
    changeValues([&] { m_model.openPadFile(path, std::move(file)); });
    emit captionChanged(path);
    // The file holds both parts: no .pml or .cml is written for it.
    m_program = {};
    m_publisher = {};
    m_watcher.watch(path, bytes);
    watchFiles();
    emit padFileChanged(true);
}

void DocumentSession::closePadFile()
{
    const bool wasOpen = m_model.padFile();
    m_model.closePadFile();
    watchFiles();
    if (wasOpen)
        emit padFileChanged(false);
}

void DocumentSession::savePadFile()
{
    applySourceEdits();
    const QString path = padFilePath();
    if (isReadOnly(path)) {
        m_questions.saveElsewhere(SheetPart::Program);
        return;
    }
    if (!mayOverwrite(path))
        return;
    writePadFile(path);
}

void DocumentSession::savePadFileAs(const QString &path)
{
    const bool same = FileNames::sameFile(path, padFilePath());
    if (same ? !mayOverwrite(path) : !mayReplace(path))
        return;
    writePadFile(path);
}

void DocumentSession::writePadFile(const QString &path)
{
    PadXmlFile file = m_model.writtenPadFile();
    // What replaces the file is read once more: Kivro writes no XML that is not well-formed.
    PadXmlFile::read(file.bytes());
    // A file that holds these bytes already is left as it is.
    if (readFileBytes(path) != file.bytes())
        TextFile::writeBytes(path, file.bytes());
    m_watcher.watch(path, file.bytes());
    m_model.padFileSaved(path, std::move(file));
    emit captionChanged(path);
    watchFiles();
}

QString DocumentSession::enterSource()
{
    // A PAD XML file shows itself as saving will write it.
    if (m_model.padFile()) {
        m_sourceShown = m_model.writtenPadFile().text();
    } else {
        m_lines = Pad::Result(m_model.document());
        m_sourceShown = TextFile::joinLines(m_lines);
    }
    return m_sourceShown;
}

void DocumentSession::leaveSource(const QString &text)
{
    // Only the user's edits are read back: the trip through writer and
    // readers alters some fields, and looking must change nothing.
    if (text == m_sourceShown)
        return;
    if (m_model.padFile())
        readPadSource(text);
    else
        readPartsSource(text);
    // Read once: leaving the page or the next command finds nothing new.
    m_sourceShown = text;
}

void DocumentSession::applySourceEdits()
{
    if (!m_sourcePending)
        return;
    if (const std::optional<QString> text = m_sourcePending())
        leaveSource(*text);
}

bool DocumentSession::sourceEdited() const
{
    if (!m_sourcePending)
        return false;
    const std::optional<QString> text = m_sourcePending();
    return text && *text != m_sourceShown;
}

void DocumentSession::readPadSource(const QString &text)
{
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

void DocumentSession::readPartsSource(const QString &text)
{
    PadDocument readBack = m_model.document();
    QStringList lines = TextFile::splitLines(text);
    Pad::readAll(readBack, lines);
    refuseDroppedSource(text, readBack);
    // The source is the PAD 1.15 document, which has no place for what
    // later versions brought: a field it does not give keeps its value.
    const PadDocument before = m_model.document();
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.since && readBack.text(field.name).isEmpty())
            readBack.setText(field.name, before.text(field.name));
    }
    m_lines = std::move(lines);
    changeValues([&] { m_model.show(readBack); });
}

void DocumentSession::refuseDroppedSource(const QString &text, const PadDocument &readBack) const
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
