#include "core/convert/LicenseKinds.h"

#include <QRegularExpression>

namespace {

struct Kind {
    const char *type;
    const char *name;
};

// The format's kinds; ad-supported programs are free to use, as winget and
// Scoop list them.
const Kind kKinds[] = {
    {"Freeware", "Freeware"},      {"Shareware", "Shareware"},     {"Adware", "Freeware"},
    {"Demo", "Proprietary"},       {"Commercial", "Proprietary"},  {"Data Only", "Proprietary"},
    {"OpenSource", "Open Source"}, {"Open Source", "Open Source"},
};

struct Named {
    const char *pattern; ///< the licence's title; a captured version goes into the id
    const char *id;      ///< "%1" takes the version
    bool laterVersions;  ///< whether "or any later version" after the title changes the id
};

// Only what a licence text names in its title: the GPL's own text mentions
// "any later version" in its appendix, which says nothing of the program.
const Named kNamed[] = {
    {R"(\b(?:GNU\s+)?LESSER\s+GENERAL\s+PUBLIC\s+LICEN[CS]E\b[,\s]*(?:version|v\.?)\s*(2\.1|3)(?:\.0)?\b)", "LGPL-%1",
     true},
    {R"(\bGNU\s+LGPL\b[,\s]*(?:version|v\.?)?\s*(2\.1|3)(?:\.0)?\b)", "LGPL-%1", true},
    {R"(\b(?<!LIBRARY )(?<!LESSER )(?<!AFFERO )(?:GNU\s+)?GENERAL\s+PUBLIC\s+LICEN[CS]E\b[,\s]*(?:version|v\.?)\s*([23])(?:\.0)?\b)",
     "GPL-%1", true},
    {R"(\bGNU\s+GPL\b[,\s]*(?:version|v\.?)?\s*([23])(?:\.0)?\b)", "GPL-%1", true},
    {R"(\bArtistic\s+License\s+(?:version\s+)?2\.0\b)", "Artistic-2.0", false},
    {R"(\bApache\s+License[,\s]*(?:version\s*)?2\.0\b)", "Apache-2.0", false},
    {R"(\bMozilla\s+Public\s+License[,\s]*(?:version\s*)?2\.0\b)", "MPL-2.0", false},
    {R"(\bMIT\s+License\b)", "MIT", false},
};

const QRegularExpression &laterVersions()
{
    static const QRegularExpression later(
        QStringLiteral(R"(^[,;.\s]*(?:(?:or\s+(?:\(at\s+your\s+option\)\s+)?(?:any\s+)?later(?:\s+version)?)|\+))"),
        QRegularExpression::CaseInsensitiveOption);
    return later;
}

} // namespace

namespace LicenseKinds {

QString kindName(const QString &programType)
{
    for (const Kind &kind : kKinds) {
        if (programType.compare(QLatin1StringView(kind.type), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(kind.name);
    }
    return programType;
}

QString spdxOf(const QString &eula)
{
    // The title stands at the start of the text, or in its first sentences.
    const QString head = eula.left(600);
    for (const Named &named : kNamed) {
        const QRegularExpression pattern(QString::fromLatin1(named.pattern), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = pattern.match(head);
        if (!match.hasMatch())
            continue;
        QString id = QString::fromLatin1(named.id);
        if (id.contains(u'%')) {
            const QString version = match.captured(1);
            id = id.arg(version.contains(u'.') ? version : version + QStringLiteral(".0"));
        }
        if (!named.laterVersions)
            return id;
        const bool later = laterVersions().match(head.mid(match.capturedEnd())).hasMatch();
        return id + (later ? QStringLiteral("-or-later") : QStringLiteral("-only"));
    }
    return {};
}

CatalogLicense of(const QString &programType, const QString &eula)
{
    const QString spdx = spdxOf(eula);
    return {spdx.isEmpty() ? kindName(programType) : spdx, spdx};
}

} // namespace LicenseKinds
