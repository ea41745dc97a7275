#include "core/convert/AppStreamMetainfo.h"

#include "core/text/KivroError.h"

#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamWriter>

namespace {

const QString kCatalog = QStringLiteral("AppStream");
const QString kName = QStringLiteral("Program_Info/Program_Name");
const QString kSite = QStringLiteral("Company_Info/Company_WebSite_URL");
const QString kInfo = QStringLiteral("Web_Info/Application_URLs/Application_Info_URL");

/// One part of a component id: letters, digits and "_", never a digit first.
QString idPart(const QString &text)
{
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));
    QString part = text.toLower().replace(others, QStringLiteral("_"));
    while (part.startsWith(u'_'))
        part.remove(0, 1);
    while (part.endsWith(u'_'))
        part.chop(1);
    if (!part.isEmpty() && part.at(0).isDigit())
        part.prepend(u'_');
    return part;
}

QString required(const QString &field, const QString &value, const char *element)
{
    if (value.isEmpty())
        throw KivroError(QStringLiteral("%1 : vide ; AppStream exige <%2>").arg(field, QLatin1StringView(element)));
    return value;
}

/// The paragraphs of a description: its blank lines part them, each on one line.
QStringList paragraphsOf(const QString &description)
{
    static const QRegularExpression blank(QStringLiteral("\\n[ \\t\\r]*\\n"));
    QStringList paragraphs;
    for (const QString &part : description.split(blank)) {
        const QString paragraph = CatalogSource::oneLine(part);
        if (!paragraph.isEmpty())
            paragraphs.append(paragraph);
    }
    return paragraphs;
}

void textElement(QXmlStreamWriter &xml, const QString &name, const QString &text, const QString &tag = {})
{
    xml.writeStartElement(name);
    if (!tag.isEmpty() && tag != u"en")
        xml.writeAttribute(QStringLiteral("xml:lang"), tag);
    xml.writeCharacters(text);
    xml.writeEndElement();
}

} // namespace

QString AppStreamMetainfo::componentId(const CatalogSource &source)
{
    for (const QString &field : {kSite, kInfo}) {
        QStringList labels = QUrl(source.value(field)).host().toLower().split(u'.', Qt::SkipEmptyParts);
        if (!labels.isEmpty() && labels.constFirst() == u"www")
            labels.removeFirst();
        if (labels.size() < 2)
            continue;
        QStringList parts;
        for (auto label = labels.crbegin(); label != labels.crend(); ++label)
            parts.append(idPart(*label));
        const QString name = idPart(source.value(kName));
        parts.append(name.isEmpty() ? QStringLiteral("app") : name);
        parts.removeAll(QString());
        return parts.join(u'.');
    }
    throw KivroError(QStringLiteral("%1 : %2 ; l'identifiant du composant AppStream se tire du nom d'hôte de cette "
                                    "adresse ou de %3")
                         .arg(kSite, CatalogSource::quoted(source.value(kSite)), kInfo));
}

CatalogResult AppStreamMetainfo::write(const CatalogSource &source)
{
    CatalogResult result;
    QStringList &notes = result.notes;
    const QString id = componentId(source);
    const QString name = required(kName, CatalogSource::oneLine(source.value(kName)), "name");
    const QString version = required(QStringLiteral("Program_Info/Program_Version"),
                                     CatalogSource::oneLine(source.value(u"Program_Info/Program_Version")), "release");
    const QList<CatalogText> texts = source.texts(notes);
    required(QStringLiteral("Program_Descriptions/English/Char_Desc_80"), texts.constFirst().summary, "summary");
    const CatalogLicense license = source.license();
    if (license.spdx.isEmpty() && !license.name.isEmpty())
        notes << QStringLiteral("Program_Info/Program_Type : « %1 » n'est pas une licence SPDX ; AppStream ne reçoit "
                                "pas de project_license")
                     .arg(source.value(u"Program_Info/Program_Type"));

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("component"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("desktop-application"));
    textElement(xml, QStringLiteral("id"), id);
    // The PAD is written to be copied by every site: its text is free to reuse.
    textElement(xml, QStringLiteral("metadata_license"), QStringLiteral("CC0-1.0"));
    if (!license.spdx.isEmpty())
        textElement(xml, QStringLiteral("project_license"), license.spdx);
    textElement(xml, QStringLiteral("name"), name);
    for (const CatalogText &text : texts) {
        if (!text.summary.isEmpty())
            textElement(xml, QStringLiteral("summary"), text.summary, text.tag);
    }
    bool described = false;
    for (const CatalogText &text : texts) {
        for (const QString &paragraph : paragraphsOf(text.description)) {
            if (!described)
                xml.writeStartElement(QStringLiteral("description"));
            described = true;
            textElement(xml, QStringLiteral("p"), paragraph, text.tag);
        }
    }
    if (described)
        xml.writeEndElement();
    // Software centres find the program by its desktop file, named after the component.
    xml.writeStartElement(QStringLiteral("launchable"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("desktop-id"));
    xml.writeCharacters(id + QStringLiteral(".desktop"));
    xml.writeEndElement();
    QString homepage = source.webAddress(kInfo, kCatalog, notes);
    if (homepage.isEmpty())
        homepage = source.webAddress(kSite, kCatalog, notes);
    if (!homepage.isEmpty()) {
        xml.writeStartElement(QStringLiteral("url"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("homepage"));
        xml.writeCharacters(homepage);
        xml.writeEndElement();
    }
    const QString developer = CatalogSource::oneLine(source.value(u"Company_Info/Company_Name"));
    if (!developer.isEmpty())
        textElement(xml, QStringLiteral("developer_name"), developer);
    const QString icon = source.webAddress(u"Web_Info/Application_URLs/Application_Icon_URL", kCatalog, notes);
    if (!icon.isEmpty()) {
        xml.writeStartElement(QStringLiteral("icon"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("remote"));
        xml.writeCharacters(icon);
        xml.writeEndElement();
    }
    const QString screenshot =
        source.webAddress(u"Web_Info/Application_URLs/Application_Screenshot_URL", kCatalog, notes);
    if (!screenshot.isEmpty()) {
        xml.writeStartElement(QStringLiteral("screenshots"));
        xml.writeStartElement(QStringLiteral("screenshot"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("default"));
        textElement(xml, QStringLiteral("image"), screenshot);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    bool keywords = false;
    for (const CatalogText &text : texts) {
        for (const QString &keyword : text.keywords) {
            if (!keywords)
                xml.writeStartElement(QStringLiteral("keywords"));
            keywords = true;
            textElement(xml, QStringLiteral("keyword"), keyword, text.tag);
        }
    }
    if (keywords)
        xml.writeEndElement();
    // AppStream knows a release only with its date.
    if (const std::optional<QDate> date = source.releaseDate(notes)) {
        xml.writeStartElement(QStringLiteral("releases"));
        xml.writeStartElement(QStringLiteral("release"));
        xml.writeAttribute(QStringLiteral("version"), version);
        xml.writeAttribute(QStringLiteral("date"), date->toString(Qt::ISODate));
        xml.writeEndElement();
        xml.writeEndElement();
    } else {
        notes << QStringLiteral("Program_Info/Program_Version : « %1 » sans date de publication ; AppStream ne reçoit "
                                "pas de <release>")
                     .arg(version);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    result.files.append({id + QStringLiteral(".metainfo.xml"), bytes});
    return result;
}
