// sync: the release-time update of a program file: version, release date,
// file size and names, the old version replaced in the download addresses.
#include "cli/Arguments.h"
#include "cli/ChangeCheck.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/FieldValues.h"
#include "cli/PadFiles.h"
#include "pad/PadWriter.h"
#include "platform/TextFile.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

/// Elements whose value names the version: the old one is replaced there.
const char *const kNamingVersion[] = {"Primary_Download_URL",
                                      "Secondary_Download_URL",
                                      "Additional_Download_URL_1",
                                      "Additional_Download_URL_2",
                                      "Filename_Versioned",
                                      "Filename_Generic",
                                      "Filename_Long"};

const char *fieldOf(const char *element) { return FieldTable::findElement(QString::fromLatin1(element))->name; }

QString valueOf(const PadDocument &document, const char *element) { return document.text(fieldOf(element)); }

void setValue(PadDocument &document, const char *element, const QString &value)
{
    document.setText(fieldOf(element), value);
}

void checkVersion(const QString &version)
{
    const bool bad = version.isEmpty() || std::any_of(version.cbegin(), version.cend(), [](QChar c) {
                         return c.isSpace() || c.category() == QChar::Other_Control || c == u'<';
                     });
    if (bad)
        throw CommandError::usage(QStringLiteral("version incorrecte : « %1 » (ni vide, ni espace, ni caractère "
                                                 "de contrôle, ni « < »)")
                                      .arg(version));
}

QDate releaseDate(const std::optional<QString> &given)
{
    if (!given)
        return QDate::currentDate();
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QDate date = QDate::fromString(*given, QStringLiteral("yyyy-MM-dd"));
    if (!shape.match(*given).hasMatch() || !date.isValid())
        throw CommandError::usage(QStringLiteral("date incorrecte : « %1 » (AAAA-MM-JJ attendu)").arg(*given));
    return date;
}

bool isDigit(QStringView text, qsizetype at)
{
    return at >= 0 && at < text.size() && text[at] >= u'0' && text[at] <= u'9';
}

bool isLetterOrDigit(QStringView text, qsizetype at)
{
    return at >= 0 && at < text.size() && text[at].isLetterOrNumber();
}

/// Whether the occurrence of `length` characters at `at` is a whole version:
/// no letter or digit touches it, nor a dot followed by a digit after it or
/// preceded by one before it. So "3" stays in "s3.amazonaws.com", "mp3tool"
/// and "abc3", "1.2" in "11.2" and "1.2.3", "2" in "2024". A lone "v" before
/// it is the usual mark of a version, as in "/v2/" or "app-v2.zip".
bool standsAlone(QStringView text, qsizetype at, qsizetype length)
{
    const qsizetype end = at + length;
    const bool versionMark =
        at >= 1 && (text[at - 1] == u'v' || text[at - 1] == u'V') && !isLetterOrDigit(text, at - 2);
    if (isLetterOrDigit(text, at - 1) && !versionMark)
        return false;
    if (at >= 2 && text[at - 1] == u'.' && isDigit(text, at - 2))
        return false;
    if (isLetterOrDigit(text, end))
        return false;
    if (end < text.size() && text[end] == u'.' && isDigit(text, end + 1))
        return false;
    return true;
}

QString replaceVersion(const QString &value, const QString &previous, const QString &next)
{
    QString result;
    qsizetype from = 0;
    for (qsizetype at = value.indexOf(previous); at >= 0; at = value.indexOf(previous, at + 1)) {
        if (at < from || !standsAlone(value, at, previous.size()))
            continue;
        result.append(QStringView(value).mid(from, at - from)).append(next);
        from = at + previous.size();
    }
    return result.append(QStringView(value).mid(from));
}

} // namespace

int syncCommand(const QStringList &words)
{
    const Arguments arguments(words, {QStringLiteral("--version"), QStringLiteral("--date"), QStringLiteral("--file")},
                              {QStringLiteral("--strict")});
    if (arguments.positional().size() != 1)
        throw CommandError::usage(QStringLiteral("sync attend un seul fichier .pml"));
    const QString &path = arguments.positional().constFirst();
    if (PadFiles::kindOf(path) != InputKind::Program)
        throw CommandError::usage(QStringLiteral("sync ne met à jour qu'un fichier d'infos programme (.pml)"), path);
    const std::optional<QString> version = arguments.value(QStringLiteral("--version"));
    if (!version)
        throw CommandError::usage(QStringLiteral("l'option --version est obligatoire"));
    checkVersion(*version);
    const QDate date = releaseDate(arguments.value(QStringLiteral("--date")));
    const std::optional<QString> released = arguments.value(QStringLiteral("--file"));
    if (released) {
        const QFileInfo info(*released);
        if (!info.exists())
            throw CommandError::failure(*released, QStringLiteral("fichier introuvable"));
        if (!info.isFile())
            throw CommandError::failure(*released, QStringLiteral("ce n'est pas un fichier"));
    }

    // Held from the reading to the writing: another set or sync on the file waits.
    const std::unique_ptr<QLockFile> lock = PadFiles::lock(path);
    const QString text = PadFiles::readText(path, InputKind::Program);
    QList<LanguageItem> languages = PadFiles::startLanguages();
    PadFiles::addNamedLanguages(languages, text);
    PadDocument document = PadFiles::start(languages);
    PadFiles::readInto(document, InputKind::Program, text);
    const PadDocument before = document;

    const QString previous = valueOf(document, "Program_Version");
    setValue(document, "Program_Version", *version);
    setValue(document, "Program_Release_Day", date.toString(QStringLiteral("dd")));
    setValue(document, "Program_Release_Month", date.toString(QStringLiteral("MM")));
    setValue(document, "Program_Release_Year", date.toString(QStringLiteral("yyyy")));
    if (released) {
        const QFileInfo info(*released);
        const qint64 bytes = info.size();
        setValue(document, "File_Size_Bytes", QString::number(bytes));
        setValue(document, "File_Size_K", QString::number((bytes + 512) / 1024));
        setValue(document, "File_Size_MB", QString::number(double(bytes) / 1048576.0, 'f', 2));
        setValue(document, "Filename_Versioned", info.fileName());
    }
    if (!previous.isEmpty() && previous != *version) {
        for (const char *element : kNamingVersion) {
            // The released file's own name is taken as it is.
            if (released && qstrcmp(element, "Filename_Versioned") == 0)
                continue;
            setValue(document, element, replaceVersion(valueOf(document, element), previous, *version));
        }
    }
    // The file released before this one becomes the previous file, as authors move it by hand.
    const QString oldVersioned = valueOf(before, "Filename_Versioned");
    if (!oldVersioned.isEmpty() && valueOf(document, "Filename_Versioned") != oldVersioned)
        setValue(document, "Filename_Previous", oldVersioned);

    QString changes;
    for (const NamedField &named : FieldValues::fields(SheetPart::Program)) {
        const QString old = FieldValues::text(before, *named.field);
        const QString now = FieldValues::text(document, *named.field);
        if (old != now)
            changes += QStringLiteral("%1: %2 -> %3\n").arg(named.name, old, now);
    }
    if (changes.isEmpty())
        return ExitSuccess;
    ChangeCheck::refuseWhenStrict(path, ChangeCheck::report(path, before, document, SheetPart::Program),
                                  arguments.flag(QStringLiteral("--strict")));
    PadFiles::write(path, TextFile::encode(TextFile::joinLines(Pad::programPart(document))));
    Console::out(changes);
    return ExitSuccess;
}
