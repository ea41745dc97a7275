// sync's update of a release, on element values: the same on a .pml and on a PAD XML file.
#include "cli/ReleaseUpdate.h"

#include "cli/Arguments.h"
#include "cli/CommandError.h"
#include "cli/Console.h"
#include "cli/PadFiles.h"
#include "core/convert/ForgeRelease.h"
#include "core/text/KivroError.h"

#include <QFile>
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

QString replaceIn(QStringView value, const QString &previous, const QString &next)
{
    QString result;
    qsizetype from = 0;
    for (qsizetype at = value.indexOf(previous); at >= 0; at = value.indexOf(previous, at + 1)) {
        if (at < from || !standsAlone(value, at, previous.size()))
            continue;
        result.append(value.mid(from, at - from)).append(next);
        from = at + previous.size();
    }
    return result.append(value.mid(from));
}

/// A piece of an address or a file name, and whether the version may be changed in it.
struct Piece {
    QStringView text;
    bool versioned;
};

/// The value cut where a version may be: not in an address's host
/// ("mirror.1.2.example.com"), nor in a query parameter other than v, ver or
/// version ("size=3"), nor after "#".
QList<Piece> pieces(QStringView value)
{
    const qsizetype scheme = value.indexOf(u"://");
    if (scheme < 0)
        return {{value, true}};
    QList<Piece> cut;
    qsizetype hostEnd = scheme + 3;
    while (hostEnd < value.size() && value[hostEnd] != u'/' && value[hostEnd] != u'?' && value[hostEnd] != u'#')
        ++hostEnd;
    cut.append({value.first(hostEnd), false});
    qsizetype fragment = value.indexOf(u'#', hostEnd);
    if (fragment < 0)
        fragment = value.size();
    qsizetype query = value.indexOf(u'?', hostEnd);
    if (query < 0 || query > fragment)
        query = fragment;
    cut.append({value.sliced(hostEnd, query - hostEnd), true});
    for (qsizetype at = query; at < fragment;) {
        qsizetype end = value.indexOf(u'&', at + 1);
        if (end < 0 || end > fragment)
            end = fragment;
        const QStringView parameter = value.sliced(at, end - at);
        const qsizetype equals = parameter.indexOf(u'=');
        const QStringView name = equals < 0 ? QStringView() : parameter.sliced(1, equals - 1);
        const bool version = name.compare(u"v", Qt::CaseInsensitive) == 0 ||
                             name.compare(u"ver", Qt::CaseInsensitive) == 0 ||
                             name.compare(u"version", Qt::CaseInsensitive) == 0;
        cut.append({parameter.first(equals + 1), false});
        cut.append({parameter.sliced(equals + 1), version});
        at = end;
    }
    cut.append({value.sliced(fragment), false});
    return cut;
}

QString replaceVersion(const QString &value, const QString &previous, const QString &next)
{
    QString result;
    for (const Piece &piece : pieces(value))
        result += piece.versioned ? replaceIn(piece.text, previous, next) : piece.text.toString();
    return result;
}

/// Whether a dotted version is in the text with no digit against it, letters
/// allowed ("app1.2.zip"), dots as "." or "_" ("app_1_2_9_setup.exe").
bool namesVersion(QStringView text, const QString &version)
{
    // A version of one number stands alone nowhere after the update; against letters it is another word ("mp3").
    if (!version.contains(u'.'))
        return false;
    for (const QString &form : {version, QString(version).replace(u'.', u'_')}) {
        for (qsizetype at = text.indexOf(form); at >= 0; at = text.indexOf(form, at + 1)) {
            const qsizetype end = at + form.size();
            const bool before = isDigit(text, at - 1) || (at >= 2 && text[at - 1] == u'.' && isDigit(text, at - 2));
            const bool after = isDigit(text, end) || (end < text.size() && text[end] == u'.' && isDigit(text, end + 1));
            if (!before && !after)
                return true;
        }
    }
    return false;
}

/// The release a forge's JSON describes; --version and --date win over its tag and date.
Release fromForge(const Arguments &arguments, const QString &path)
{
    if (arguments.value(QStringLiteral("--file")))
        throw CommandError::usage(QStringLiteral("--file et --release s'excluent : la publication donne le fichier"));
    QByteArray json;
    if (path == u"-") {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            throw CommandError::failure(path, QStringLiteral("impossible de lire l'entrée standard"));
        json = input.readAll();
    } else {
        json = PadFiles::readBytes(path);
    }
    try {
        const ForgeRelease forge = ForgeRelease::read(json);
        const ReleaseAsset &asset = forge.asset(arguments.value(QStringLiteral("--asset")));
        const QString version = arguments.value(QStringLiteral("--version")).value_or(forge.version());
        checkVersion(version);
        const std::optional<QString> date = arguments.value(QStringLiteral("--date"));
        if (!date && !forge.published().isValid())
            throw KivroError(
                QStringLiteral("publication %1 sans date de publication (un brouillon ?) ; --date la donne")
                    .arg(forge.forgeName()));
        Release release{version, date ? releaseDate(date) : forge.published().date(),
                        ReleasedFile{asset.name, asset.size, asset.url}};
        if (!asset.size)
            Console::message(path, QStringLiteral("la publication %1 ne donne pas la taille de « %2 » : les tailles "
                                                  "du fichier PAD restent telles quelles")
                                       .arg(forge.forgeName(), asset.name));
        return release;
    } catch (const KivroError &error) {
        // Not a release that names one file: nothing is written.
        throw CommandError::usage(error.message(), path);
    }
}

} // namespace

namespace ReleaseUpdate {

const QStringList &elements()
{
    static const QStringList names = [] {
        QStringList list{QStringLiteral("Program_Version"),       QStringLiteral("Program_Release_Day"),
                         QStringLiteral("Program_Release_Month"), QStringLiteral("Program_Release_Year"),
                         QStringLiteral("File_Size_Bytes"),       QStringLiteral("File_Size_K"),
                         QStringLiteral("File_Size_MB"),          QStringLiteral("Filename_Previous")};
        for (const char *element : kNamingVersion)
            list.append(QLatin1StringView(element));
        return list;
    }();
    return names;
}

bool onlyWhereHeld(const QString &element)
{
    return element == QLatin1StringView("Filename_Versioned") || element == QLatin1StringView("Filename_Previous");
}

Release fromArguments(const Arguments &arguments)
{
    const std::optional<QString> released = arguments.value(QStringLiteral("--release"));
    if (released)
        return fromForge(arguments, *released);
    if (arguments.value(QStringLiteral("--asset")))
        throw CommandError::usage(QStringLiteral("l'option --asset s'emploie avec --release"));
    const std::optional<QString> version = arguments.value(QStringLiteral("--version"));
    if (!version)
        throw CommandError::usage(QStringLiteral("l'option --version est obligatoire (sauf avec --release)"));
    checkVersion(*version);
    Release release{*version, releaseDate(arguments.value(QStringLiteral("--date"))), std::nullopt};
    if (const std::optional<QString> file = arguments.value(QStringLiteral("--file"))) {
        const QFileInfo info(*file);
        if (!info.exists())
            throw CommandError::failure(*file, QStringLiteral("fichier introuvable"));
        if (!info.isFile())
            throw CommandError::failure(*file, QStringLiteral("ce n'est pas un fichier"));
        release.file = ReleasedFile{info.fileName(), info.size(), QString()};
    }
    return release;
}

void apply(QHash<QString, QString> &values, const Release &release)
{
    // An element left out is one the file may not be given: it stays out.
    const auto has = [&](const char *element) { return values.contains(QLatin1StringView(element)); };
    const auto value = [&](const char *element) { return values.value(QLatin1StringView(element)); };
    const auto put = [&](const char *element, const QString &text) {
        if (has(element))
            values.insert(QLatin1StringView(element), text);
    };
    const QString previous = value("Program_Version");
    const QString oldVersioned = value("Filename_Versioned");
    put("Program_Version", release.version);
    put("Program_Release_Day", release.date.toString(QStringLiteral("dd")));
    put("Program_Release_Month", release.date.toString(QStringLiteral("MM")));
    put("Program_Release_Year", release.date.toString(QStringLiteral("yyyy")));
    if (release.file) {
        if (const std::optional<qint64> bytes = release.file->size) {
            put("File_Size_Bytes", QString::number(*bytes));
            put("File_Size_K", QString::number((*bytes + 512) / 1024));
            put("File_Size_MB", QString::number(double(*bytes) / 1048576.0, 'f', 2));
        }
        put("Filename_Versioned", release.file->name);
        if (!release.file->url.isEmpty())
            put("Primary_Download_URL", release.file->url);
    }
    if (!previous.isEmpty() && previous != release.version) {
        for (const char *element : kNamingVersion) {
            // The released file's own name and address are taken as they are.
            if (release.file && qstrcmp(element, "Filename_Versioned") == 0)
                continue;
            if (release.file && !release.file->url.isEmpty() && qstrcmp(element, "Primary_Download_URL") == 0)
                continue;
            put(element, replaceVersion(value(element), previous, release.version));
        }
    }
    // The file released before this one becomes the previous file, as authors move it by hand.
    if (!oldVersioned.isEmpty() && value("Filename_Versioned") != oldVersioned)
        put("Filename_Previous", oldVersioned);
}

void warnStaleVersion(const QString &path, const QHash<QString, QString> &values, const QString &previous)
{
    if (previous.isEmpty() || previous == values.value(QStringLiteral("Program_Version")))
        return;
    for (const char *element : kNamingVersion) {
        const QString value = values.value(QLatin1StringView(element));
        const QList<Piece> cut = pieces(value);
        if (std::any_of(cut.begin(), cut.end(),
                        [&](const Piece &piece) { return piece.versioned && namesVersion(piece.text, previous); }))
            Console::message(path, QStringLiteral("avertissement: %1: l'ancienne version %2 y figure encore : « %3 »")
                                       .arg(QLatin1StringView(element), previous, value));
    }
}

} // namespace ReleaseUpdate
