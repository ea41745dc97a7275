// What stops the one XML reading, said in French with where it stands.
#include "core/xml/XmlReading.h"

#include "core/xml/ExpatParser.h"

namespace {

/// A sink that keeps nothing, for reading what bytes are.
class NoSink : public XmlSink {
public:
    void startElement(const XmlTag &tag) override
    {
        if (m_root.isNull())
            m_root = tag.name;
    }
    void characters(QByteArrayView) override {}
    void endElement(qsizetype, qsizetype) override {}

    QString m_root;
};

/// Whether the bytes begin no UTF-8 character.
bool badUtf8(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return false;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return false;
    const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    if (length == 0 || bytes.size() < length)
        return true;
    const auto second = static_cast<unsigned char>(bytes[1]);
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high)
        return true;
    for (int k = 2; k < length; ++k) {
        if ((static_cast<unsigned char>(bytes[k]) & 0xC0) != 0x80)
            return true;
    }
    return false;
}

QString hexByte(char byte)
{
    return QStringLiteral("0x") +
           QString::number(uint(static_cast<unsigned char>(byte)), 16).toUpper().rightJustified(2, u'0');
}

/// "Windows-1252" as people write it; other names as given.
QString spokenEncoding(const QByteArray &name)
{
    if (name.compare("windows-1252", Qt::CaseInsensitive) == 0 || name.compare("cp1252", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Windows-1252");
    return QString::fromLatin1(name);
}

bool isUtf8(const QByteArray &name)
{
    return name.compare("UTF-8", Qt::CaseInsensitive) == 0 || name.compare("UTF8", Qt::CaseInsensitive) == 0;
}

} // namespace

QByteArray XmlReading::encoding() const
{
    if (m_parser->unit() == 2)
        return m_parser->bigEndian() ? QByteArray("UTF-16BE") : QByteArray("UTF-16LE");
    const QByteArray &declared = m_parser->declaredEncoding();
    return declared.isEmpty() ? QByteArray("UTF-8") : declared;
}

bool XmlReading::declared() const { return m_mark > 0 || !m_parser->declaredEncoding().isEmpty(); }

QString XmlReading::openElement() const { return m_parser->open(); }

void XmlReading::describeError()
{
    XML_Parser parser = m_parser->handle();
    const XML_Error error = XML_GetErrorCode(parser);
    int line = int(XML_GetCurrentLineNumber(parser));
    int column = int(XML_GetCurrentColumnNumber(parser)) + 1;
    QByteArrayView here = m_parser->here(64);
    // Expat stops after the "</" of an end tag and the "&" of a reference: the fault is told where they begin.
    const QByteArrayView before = m_parser->here(0, 2);
    if (error == XML_ERROR_TAG_MISMATCH && before.startsWith("</")) {
        here = m_parser->here(64, 2);
        column -= 2;
    } else if (error == XML_ERROR_INVALID_TOKEN && before.endsWith("&")) {
        here = m_parser->here(64, 1);
        column -= 1;
    }
    QString open = m_parser->open();
    const QByteArray encoding = this->encoding();
    QString what = QStringLiteral("XML mal formé");
    QString detail;
    const bool byteEncoding = m_parser->unit() == 1;
    // A byte the encoding has no character for: expat stops at it.
    const bool badByte = byteEncoding && !here.isEmpty() && static_cast<unsigned char>(here[0]) >= 0x80 &&
                         (error == XML_ERROR_INVALID_TOKEN || error == XML_ERROR_PARTIAL_CHAR) &&
                         (!isUtf8(encoding) || badUtf8(here));
    if (badByte) {
        // The encoding's fault, not an element's.
        open.clear();
        what = QStringLiteral("encodage");
        const QString said = declared()
                                 ? QStringLiteral("%1, l'encodage que déclare le fichier").arg(spokenEncoding(encoding))
                                 : QStringLiteral("UTF-8, l'encodage d'un fichier qui n'en déclare pas");
        detail = QStringLiteral(
                     "l'octet %1 n'est pas valide en %2 ; enregistrer le fichier dans cet encodage ou déclarer le sien")
                     .arg(hexByte(here[0]), said);
    } else {
        switch (error) {
        case XML_ERROR_UNKNOWN_ENCODING:
        case XML_ERROR_INCORRECT_ENCODING:
            open.clear();
            what = QStringLiteral("encodage");
            detail = QStringLiteral("encodage inconnu : « %1 » ; déclarer UTF-8 ou Windows-1252")
                         .arg(QString::fromLatin1(encoding));
            break;
        case XML_ERROR_NO_ELEMENTS:
        case XML_ERROR_UNCLOSED_TOKEN:
        case XML_ERROR_PARTIAL_CHAR:
        case XML_ERROR_UNCLOSED_CDATA_SECTION:
            detail = open.isEmpty() ? QStringLiteral("le document est vide")
                                    : QStringLiteral("le fichier finit avant « </%1> »").arg(open);
            break;
        case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
            detail = QStringLiteral("du texte après la fin du document, « </XML_DIZ_INFO> »");
            break;
        case XML_ERROR_TAG_MISMATCH: {
            const qsizetype close = here.indexOf('>');
            const QString closing = QString::fromUtf8(close < 0 ? here : here.first(close + 1));
            detail = QStringLiteral("« %1 » ne ferme pas « <%2> »").arg(closing, open);
            break;
        }
        case XML_ERROR_UNDEFINED_ENTITY: {
            const qsizetype semicolon = here.indexOf(';');
            detail = QStringLiteral("« %1 » n'est pas une entité XML ; écrire le caractère lui-même")
                         .arg(QString::fromUtf8(semicolon < 0 ? here : here.first(semicolon + 1)));
            break;
        }
        case XML_ERROR_UNBOUND_PREFIX: {
            qsizetype end = 1;
            while (end < here.size() && QByteArrayView(" \t\r\n/>").indexOf(here[end]) < 0)
                ++end;
            detail = QStringLiteral("le préfixe de « %1 » n'est déclaré par aucun xmlns")
                         .arg(QString::fromUtf8(here.sliced(1, end - 1)));
            break;
        }
        case XML_ERROR_BAD_CHAR_REF:
            detail = QStringLiteral("« %1 » ne désigne aucun caractère permis en XML")
                         .arg(QString::fromUtf8(here.first(std::max<qsizetype>(here.indexOf(';') + 1, 0))));
            break;
        case XML_ERROR_INVALID_TOKEN:
            if (here.startsWith("&")) {
                detail = QStringLiteral("« & » seul ; écrire « &amp; »");
            } else if (byteEncoding && !here.isEmpty() && static_cast<unsigned char>(here[0]) < 0x20) {
                detail = QStringLiteral("caractère interdit en XML (U+%1)")
                             .arg(QString::number(uint(here[0]), 16).toUpper().rightJustified(4, u'0'));
            } else {
                detail = QStringLiteral("ce texte n'est pas du XML bien formé");
            }
            break;
        default:
            detail = QStringLiteral("ce texte n'est pas du XML bien formé");
            break;
        }
    }
    m_fault = XmlFault{QStringLiteral("%1 (ligne %2, colonne %3) : %4").arg(what).arg(line).arg(column).arg(detail),
                       open, line, column};
}

QString XmlReading::rootName(QByteArrayView bytes)
{
    // Stops at the root's start tag, which stands after the prolog: a few kilobytes in any PAD file.
    class Root : public NoSink {
    public:
        XML_Parser parser = nullptr;
        void startElement(const XmlTag &tag) override
        {
            NoSink::startElement(tag);
            XML_StopParser(parser, XML_FALSE);
        }
    } sink;
    XmlReading reading(sink);
    reading.m_probe = true;
    sink.parser = reading.m_parser->handle();
    reading.read(bytes);
    return sink.m_root;
}

std::optional<XmlFault> XmlReading::strictFault(QByteArrayView bytes)
{
    NoSink sink;
    XmlReading reading(sink, Mode::Strict);
    reading.read(bytes);
    return reading.fault();
}
