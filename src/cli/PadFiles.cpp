#include "cli/PadFiles.h"

#include "cli/CommandError.h"
#include "cli/Console.h"
#include "files/FileNames.h"
#include "pad/PadReader.h"
#include "platform/KivroError.h"
#include "platform/TextFile.h"
#include "settings/PickLists.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

/// A NUL byte is part of the text only in UTF-16 and UTF-32.
bool hasWideByteOrderMark(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
           bytes.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4));
}

QString asciiUpper(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return upper;
}

} // namespace

namespace PadFiles {

InputKind kindOf(const QString &path)
{
    const QString extension = FileNames::extension(path);
    if (extension == u"pml")
        return InputKind::Program;
    if (extension == u"cml")
        return InputKind::Publisher;
    return InputKind::Document;
}

QString readText(const QString &path, InputKind kind)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw CommandError::failure(path, QStringLiteral("fichier introuvable"));
    if (info.isDir())
        throw CommandError::failure(path, QStringLiteral("c'est un dossier, pas un fichier"));
    if (info.size() > kMaxFileSize)
        throw CommandError::failure(path, QStringLiteral("fichier trop volumineux (plus de 256 Mo)"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError::failure(path, QStringLiteral("impossible d'ouvrir le fichier en lecture"));
    // At its size when it has one: a growing buffer would hold up to twice a large file.
    QByteArray bytes(file.isSequential() ? 0 : info.size(), Qt::Uninitialized);
    bytes.resize(std::max<qint64>(file.read(bytes.data(), bytes.size()), 0));
    bytes += file.readAll(); // what a pipe holds, or what the file gained meanwhile
    if (file.error() != QFileDevice::NoError)
        throw CommandError::failure(path, QStringLiteral("impossible de lire le fichier"));
    if (bytes.isEmpty())
        throw CommandError::failure(path, QStringLiteral("fichier vide"));
    if (bytes.contains('\0') && !hasWideByteOrderMark(bytes))
        throw CommandError::failure(path, QStringLiteral("fichier binaire : ce n'est pas un fichier texte"));

    const QString text = TextFile::decode(bytes);
    switch (kind) {
    case InputKind::Program:
        if (!text.contains(QLatin1StringView("<Program_Info>")))
            throw CommandError::failure(path, QStringLiteral("ce n'est pas un fichier d'infos programme : "
                                                             "aucun élément <Program_Info>"));
        break;
    case InputKind::Publisher:
        if (!text.contains(QLatin1StringView("<Company_Info>")))
            throw CommandError::failure(path, QStringLiteral("ce n'est pas un fichier d'infos éditeur : "
                                                             "aucun élément <Company_Info>"));
        break;
    case InputKind::Document:
        if (!text.contains(QLatin1StringView("<XML_DIZ_INFO>")))
            throw CommandError::failure(path,
                                        QStringLiteral("ce n'est pas un document PAD : aucun élément <XML_DIZ_INFO>"));
        break;
    }
    return text;
}

QList<LanguageItem> startLanguages()
{
    const QList<LanguageItem> initial = PadDocument::initial().languages;
    QFile file(PickLists::fileName());
    // As in the program: a missing or unreadable list file leaves the initial lists.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return initial;
    const std::optional<QList<QStringList>> lists = PickLists::parse(file.readAll());
    if (!lists) {
        Console::message(PickLists::fileName(),
                         QStringLiteral("aucune liste reconnue : les listes par défaut sont utilisées"));
        return initial;
    }
    const auto defs = PickLists::lists();
    for (size_t i = 0; i < defs.size(); ++i) {
        if (qstrcmp(defs[i].control, "CheckListBox1") != 0 || qsizetype(i) >= lists->size())
            continue;
        QList<LanguageItem> languages;
        for (const QString &name : lists->at(qsizetype(i)))
            languages.append({name, false});
        return languages;
    }
    return initial;
}

void addNamedLanguages(QList<LanguageItem> &languages, const QString &text)
{
    const QString value = Contenu(text, u"<Program_Language>");
    for (const QString &part : value.split(u',')) {
        const QString name = trimText(part);
        if (name.isEmpty())
            continue;
        const QString upper = asciiUpper(name);
        const bool known = std::any_of(languages.cbegin(), languages.cend(),
                                       [&](const LanguageItem &item) { return asciiUpper(item.text) == upper; });
        if (!known)
            languages.append({name, false});
    }
}

PadDocument start(const QList<LanguageItem> &languages)
{
    PadDocument document = PadDocument::initial();
    document.languages = languages;
    return document;
}

void readInto(PadDocument &document, InputKind kind, const QString &text)
{
    if (kind == InputKind::Document) {
        // The import: the declaration's encoding first, then every section,
        // from the text itself (a large file is not copied line by line).
        Pad::importText(document, text);
        return;
    }
    QStringList lines = TextFile::splitLines(text);
    if (kind == InputKind::Program)
        Pad::readProgramPart(document, lines);
    else
        Pad::readPublisherPart(document, lines);
}

void write(const QString &path, const QByteArray &bytes)
{
    try {
        TextFile::writeBytes(path, bytes);
    } catch (const KivroError &) {
        // Reported in the command line's own form, the file named once.
        throw CommandError::failure(path, QStringLiteral("impossible d'écrire le fichier"));
    }
}

} // namespace PadFiles
