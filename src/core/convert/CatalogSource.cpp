#include "core/convert/CatalogSource.h"
#include "core/convert/LanguageTags.h"

#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

const QString kDescriptions = QStringLiteral("Program_Descriptions/");

/// The first of the fields that holds text, with its path; nothing when all are empty.
std::pair<QString, QString> firstOf(const CatalogSource &source, const QString &block,
                                    std::initializer_list<const char *> fields)
{
    for (const char *field : fields) {
        const QString path = block + QLatin1StringView(field);
        const QString text = source.value(path);
        if (!text.isEmpty())
            return {text, path};
    }
    return {};
}

QStringList keywordsOf(const QString &value)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList parts = value.contains(u',') ? value.split(u',') : value.split(spaces);
    QStringList keywords;
    for (const QString &part : parts) {
        const QString keyword = CatalogSource::oneLine(part);
        if (!keyword.isEmpty() && !keywords.contains(keyword))
            keywords.append(keyword);
    }
    return keywords;
}

} // namespace

CatalogSource CatalogSource::read(const QByteArray &bytes)
{
    return CatalogSource(PadXml::of(PadXmlFile::read(bytes)));
}

QString CatalogSource::value(QStringView path) const
{
    const PadXml::Element *element = m_pad.element(path);
    return element ? element->text : QString();
}

QList<CatalogText> CatalogSource::texts(QStringList &notes) const
{
    QList<CatalogText> texts;
    QStringList languages{QStringLiteral("English")};
    languages += m_pad.otherLanguages();
    for (const QString &language : std::as_const(languages)) {
        const QString block = kDescriptions + language + u'/';
        CatalogText text;
        text.language = language;
        std::tie(text.summary, text.summaryField) = firstOf(*this, block, {"Char_Desc_80", "Char_Desc_45"});
        text.summary = oneLine(text.summary);
        std::tie(text.description, text.descriptionField) =
            firstOf(*this, block, {"Char_Desc_2000", "Char_Desc_450", "Char_Desc_250"});
        text.keywords = keywordsOf(value(block + QStringLiteral("Keywords")));
        if (text.summary.isEmpty() && text.description.isEmpty() && language != u"English")
            continue;
        const std::optional<QString> tag = LanguageTags::tagOf(language);
        if (!tag) {
            notes << QStringLiteral("%1 : la langue « %2 » n'a pas d'étiquette BCP-47 ; ses descriptions ne sont "
                                    "pas exportées")
                         .arg(kDescriptions + language, language);
            continue;
        }
        const bool taken =
            std::any_of(texts.cbegin(), texts.cend(), [&](const CatalogText &t) { return t.tag == *tag; });
        if (taken) {
            notes << QStringLiteral("%1 : la langue « %2 » a l'étiquette « %3 » d'un bloc précédent ; ses descriptions "
                                    "ne sont pas exportées")
                         .arg(kDescriptions + language, language, *tag);
            continue;
        }
        text.tag = *tag;
        texts.append(text);
    }
    return texts;
}

std::optional<QDate> CatalogSource::releaseDate(QStringList &notes) const
{
    const QString year = value(u"Program_Info/Program_Release_Year");
    const QString month = value(u"Program_Info/Program_Release_Month");
    const QString day = value(u"Program_Info/Program_Release_Day");
    if (year.isEmpty() && month.isEmpty() && day.isEmpty())
        return std::nullopt;
    bool yearOk = false, monthOk = false, dayOk = false;
    const QDate date(year.toInt(&yearOk), month.toInt(&monthOk), day.toInt(&dayOk));
    if (yearOk && monthOk && dayOk && date.isValid() && year.size() == 4)
        return date;
    notes << QStringLiteral("Program_Info/Program_Release_Year, _Month, _Day : « %1-%2-%3 » n'est pas une date ; "
                            "la date de publication n'est pas exportée")
                 .arg(year, month, day);
    return std::nullopt;
}

CatalogLicense CatalogSource::license() const
{
    return LicenseKinds::of(value(u"Program_Info/Program_Type"), value(u"Permissions/EULA"));
}

QString CatalogSource::webAddress(QStringView path, const QString &catalog, QStringList &notes) const
{
    const QString address = value(path);
    if (address.isEmpty())
        return {};
    // As the catalogs' schemas ask: http or https, a host, no white space.
    static const QRegularExpression web(QStringLiteral("^[Hh][Tt][Tt][Pp][Ss]?://[^\\s/?#]+[^\\s]*$"));
    if (web.match(address).hasMatch() && !QUrl(address, QUrl::TolerantMode).host().isEmpty())
        return address;
    notes << QStringLiteral("%1 : « %2 » n'est pas une adresse http ou https ; %3 ne la reçoit pas")
                 .arg(path.toString(), address, catalog);
    return {};
}

QString CatalogSource::limited(const QString &field, const QString &value, qsizetype max, const QString &catalog,
                               QStringList &notes)
{
    if (value.size() <= max)
        return value;
    qsizetype end = max;
    // A character outside the BMP is not split in two.
    if (end > 0 && value.at(end - 1).isHighSurrogate())
        --end;
    notes
        << QStringLiteral("%1 : %2 caractères, coupé à %3 pour %4").arg(field).arg(value.size()).arg(max).arg(catalog);
    return trimText(value.left(end));
}

QString CatalogSource::quoted(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("vide") : QStringLiteral("« %1 »").arg(value);
}

QString CatalogSource::oneLine(const QString &value)
{
    static const QRegularExpression spaces(QStringLiteral("[\\s\\x{0}-\\x{1f}]+"));
    return trimText(QString(value).replace(spaces, QStringLiteral(" ")));
}
