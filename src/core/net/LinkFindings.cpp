// The online check's findings: on the field of each address, in the rules' words.
#include "core/net/LinkFindings.h"

#include "core/format/FieldPaths.h"
#include "core/net/ImageHeader.h"
#include "core/xml/PadXml.h"

namespace {

Finding on(const LinkTarget &target, Severity severity, const QString &message, const char *rule)
{
    Finding finding{severity, QString(), QString(), QString(), message, target.path, target.line};
    finding.column = target.column;
    finding.rule = QLatin1StringView(rule);
    if (const FieldDef *field = FieldPaths::fieldAt(target.path)) {
        finding.field = QString::fromLatin1(field->name);
        finding.page = PadRules::pageCaption(*field);
        finding.label = QString::fromUtf8(field->accessibleName ? field->accessibleName : field->label);
        finding.element = QString::fromLatin1(field->element);
    }
    return finding;
}

/// Addresses a site cannot do without: the download and the PAD file.
Severity weightOf(const LinkTarget &target)
{
    return target.kind == LinkTarget::Kind::Download || target.kind == LinkTarget::Kind::PadFile ? Severity::Error
                                                                                                 : Severity::Warning;
}

QString quoted(const QString &text) { return QStringLiteral("« %1 »").arg(text); }

void checkImage(const LinkTarget &target, const LinkAnswer &answer, QList<Finding> &findings)
{
    const ImageHeader header = ImageHeader::read(answer.head);
    if (header.kind == ImageHeader::Kind::None) {
        const QString served =
            answer.contentType.isEmpty() ? QString() : QStringLiteral(" (servie comme %1)").arg(answer.contentType);
        findings.append(
            on(target, Severity::Warning,
               QStringLiteral("%1 n'est pas une image PNG, GIF ou JPEG%2 ; les sites n'en prennent pas d'autre")
                   .arg(quoted(target.written), served),
               "link.image"));
        return;
    }
    if (target.kind == LinkTarget::Kind::Icon && header.size.isValid() && header.size != QSize(32, 32)) {
        findings.append(on(target, Severity::Warning,
                           QStringLiteral("%1 : icône de %2×%3 pixels ; les sites demandent 32×32")
                               .arg(quoted(target.written))
                               .arg(header.size.width())
                               .arg(header.size.height()),
                           "link.image"));
    }
}

void checkPadFile(const LinkDocument &document, const LinkTarget &target, const LinkAnswer &answer,
                  QList<Finding> &findings)
{
    // Read leniently: the first bytes of a long file stop inside it.
    const PadXml served = PadXml::fromBytes(answer.head);
    if (served.root() != u"XML_DIZ_INFO") {
        findings.append(on(target, Severity::Error,
                           QStringLiteral("%1 ne sert pas un fichier PAD XML").arg(quoted(target.written)),
                           "link.pad-file"));
        return;
    }
    const std::pair<const char *, const QString *> facts[] = {{"Program_Name", &document.programName},
                                                              {"Program_Version", &document.programVersion}};
    for (const auto &[name, own] : facts) {
        const PadXml::Element *element = served.element(QStringLiteral("Program_Info/%1").arg(QLatin1StringView(name)));
        if (!element || element->text == *own)
            continue;
        findings.append(
            on(target, Severity::Error,
               QStringLiteral("%1 sert un fichier PAD dont %2 est %3 ; ce fichier dit %4")
                   .arg(quoted(target.written), QLatin1StringView(name), quoted(element->text), quoted(*own)),
               "link.pad-file"));
    }
}

} // namespace

namespace LinkFindings {

bool wantsBytes(const LinkTarget &target)
{
    return target.kind == LinkTarget::Kind::Screenshot || target.kind == LinkTarget::Kind::Icon ||
           target.kind == LinkTarget::Kind::PadFile;
}

QList<Finding> of(const LinkDocument &document, const LinkTarget &target, const LinkAnswer *answer)
{
    QList<Finding> findings;
    if (!answer) {
        findings.append(on(
            target, Severity::Warning,
            QStringLiteral("%1 : adresse ftp, non vérifiée (seules http et https le sont)").arg(quoted(target.written)),
            "link.not-checked"));
        return findings;
    }
    const Severity weight = weightOf(target);
    if (!answer->answered) {
        findings.append(on(target, weight,
                           QStringLiteral("%1 ne répond pas : %2").arg(quoted(target.written), answer->failure),
                           "link.unreachable"));
        return findings;
    }
    if (answer->status < 200 || answer->status >= 300) {
        const QString reason = answer->reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(answer->reason);
        findings.append(on(
            target, weight,
            QStringLiteral("%1 : le serveur répond %2%3").arg(quoted(target.written)).arg(answer->status).arg(reason),
            "link.unreachable"));
        return findings;
    }
    bool sized = false;
    const qint64 bytes = document.sizeBytes.toLongLong(&sized);
    if (target.kind == LinkTarget::Kind::Download && sized && answer->length && *answer->length != bytes) {
        findings.append(on(target, Severity::Error,
                           QStringLiteral("%1 : le serveur annonce %2 octets, File_Size_Bytes en dit %3")
                               .arg(quoted(target.written))
                               .arg(*answer->length)
                               .arg(bytes),
                           "link.size"));
    }
    if (target.kind == LinkTarget::Kind::Screenshot || target.kind == LinkTarget::Kind::Icon)
        checkImage(target, *answer, findings);
    if (target.kind == LinkTarget::Kind::PadFile)
        checkPadFile(document, target, *answer, findings);
    return findings;
}

} // namespace LinkFindings
