// The elements of a PAD XML file themselves, as the check finds them: names
// the declared version does not know, with the name likely meant, elements
// given twice at one place, elements where a value is expected, and the ids
// no one can obtain any more.
#include "FindingStarts.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/check/PadRules.h"

#include <QTest>

class StructureChecksTest : public QObject {
    Q_OBJECT
private slots:
    void findings_data();
    void findings();
};

namespace {

const QDate kToday(2026, 4, 10);

/// The PAD 2.02 sample, which passes every expression, with `markup` put
/// after `anchor` (an exact line of the file, its tabs included) and its
/// version declared as `version`.
QByteArray sample(const QString &version, const QByteArray &anchor, const QByteArray &markup)
{
    QByteArray bytes = fileBytes(testData(QStringLiteral("corpus/12-pad-article-sample-pad202.xml")));
    // A field the row gives again leaves the sample: the row's is the one validators read.
    if (markup.startsWith("<Program_OS_Support>") || markup.startsWith("<Application_Info_URL>")) {
        const QByteArray tag = markup.first(markup.indexOf('>') + 1);
        const qsizetype from = bytes.indexOf(tag);
        const QByteArray end = "</" + tag.sliced(1);
        bytes.remove(from, bytes.indexOf(end, from) + end.size() - from);
    }
    bytes.replace("<MASTER_PAD_VERSION>2.02<", "<MASTER_PAD_VERSION>" + version.toUtf8() + '<');
    const qsizetype at = bytes.indexOf(anchor);
    Q_ASSERT(at >= 0);
    bytes.insert(at + anchor.size(), markup);
    return bytes;
}

} // namespace

void StructureChecksTest::findings_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("anchor");
    QTest::addColumn<QByteArray>("markup");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("expected"); // the start of each finding on the element

    const QString e = QStringLiteral("erreur: ");
    const QString w = QStringLiteral("avertissement: ");
    const QByteArray name = "<Program_Name>Sample Prog</Program_Name>";
    const QByteArray english = "<English>";
    const QByteArray urls = "<Application_URLs>";
    const QByteArray fileInfo = "<File_Info>";
    const QByteArray root = "<XML_DIZ_INFO>";
    const auto row = [](const char *title, const char *version, const QByteArray &anchor, const QByteArray &markup,
                        const char *element, const QStringList &expected) {
        QTest::newRow(title) << QString::fromLatin1(version) << anchor << markup << QString::fromLatin1(element)
                             << expected;
    };

    // Misspelt names, with the one likely meant.
    row("a letter swapped", "3.11", name, "<Program_Versoin>1</Program_Versoin>", "Program_Versoin",
        {w + "élément inconnu de PAD 3.11 ; voulez-vous dire Program_Version ?"});
    row("underscores left out", "4.0", urls, "<VideoLink1URL>http://a.com/v</VideoLink1URL>", "VideoLink1URL",
        {w + "élément inconnu de PAD 4.0 ; voulez-vous dire Video_Link_1_URL ?"});
    row("a digit too many", "2.02", english, "<Char_Desc_2500>x</Char_Desc_2500>", "Char_Desc_2500",
        {w + "élément inconnu de PAD 2.02 ; voulez-vous dire Char_Desc_250 ?"});
    row("case", "2.02", name, "<program_version>1</program_version>", "program_version",
        {w + "élément inconnu de PAD 2.02 ; voulez-vous dire Program_Version ?"});
    row("far from any name", "2.02", name, "<Kivro_Note>x</Kivro_Note>", "Kivro_Note",
        {w + "élément inconnu de PAD 2.02"});
    row("an unknown block, told once", "2.02", root, "<Kivro><Kivro_Note>x</Kivro_Note></Kivro>", "Kivro",
        {w + "élément inconnu de PAD 2.02"});
    row("its children are not told", "2.02", root, "<Kivro><Kivro_Note>x</Kivro_Note></Kivro>", "Kivro_Note", {});

    // Known names in the wrong version or place.
    row("another version's element", "3.11", name, "<AppID>app-0123456789ab</AppID>", "AppID",
        {w + "élément de PAD 4.0 que PAD 3.11 n'a pas"});
    row("a legacy element is known", "4.0", fileInfo, "<Filename_Versioned>a.zip</Filename_Versioned>",
        "Filename_Versioned", {});
    row("an extension block is known", "1.15", root, "<ASP><ASP_Member>Y</ASP_Member></ASP>", "ASP", {});
    row("a known name out of its block", "2.02", name, "<File_Size_K>1</File_Size_K>", "File_Size_K",
        {w + "élément inconnu de PAD 2.02 à cet endroit ; sa place est dans XML_DIZ_INFO/Program_Info/File_Info"});
    row("a format field again, out of its block", "2.02", name, "<Author_Email>a@b.com</Author_Email>", "Author_Email",
        {w + "élément inconnu de PAD 2.02 à cet endroit ; sa place est dans XML_DIZ_INFO/Company_Info/Contact_Info"});

    // Given twice.
    row("a field twice", "2.02", name, "\n\t\t<Program_Name>Other</Program_Name>", "Program_Name",
        {w + "en double dans XML_DIZ_INFO/Program_Info ; les validateurs lisent celui de la ligne 36 et ignorent "
             "celui-ci"});
    row("a block twice", "2.02", root, "<ASP><ASP_Member>Y</ASP_Member></ASP><ASP><ASP_Member>N</ASP_Member></ASP>",
        "ASP", {w + "en double dans XML_DIZ_INFO ; les validateurs lisent celui de la ligne 2"});

    // Elements where a value is expected.
    row("systems as elements, 4.0", "4.0", name,
        "<Program_OS_Support><Win7_x64>Yes</Win7_x64><Linux>Yes</Linux><WinXP>No</WinXP>"
        "<Win10_x64>Yes</Win10_x64></Program_OS_Support>",
        "Program_OS_Support",
        {e + "des éléments (Win7_x64, Linux, WinXP, Win10_x64) à la place d'une valeur ; écrire la liste entre les "
             "balises : « Win7 x64,Linux » (sans équivalent dans la liste de PAD 4.0 : Win10_x64)"});
    row("a text beside elements", "2.02", urls, "<Application_Info_URL>http://a.com/<b>x</b></Application_Info_URL>",
        "Application_Info_URL", {w + "des éléments (b) dans la valeur ; les validateurs n'en lisent que le texte"});

    // Ids of the closed registration service, and what a version lacks.
    row("4.0: empty publisher id", "4.0", name, "", "PublisherID",
        {w + "vide ; cet identifiant n'était délivré que par AppVisor"});
    row("4.0: empty program id", "4.0", name, "", "AppID",
        {w + "vide ; cet identifiant n'était délivré que par AppVisor"});
    row("4.0: a malformed id stays an error", "4.0", name, "<AppID>12</AppID>", "AppID",
        {e + "« 12 » ; « app- » suivi de 12 chiffres ou minuscules"});
    row("1.x: an empty class it does not have", "1.15", name, "<Program_Category_Class/>", "Program_Category_Class",
        {w + "élément de PAD 2.0 et suivants que PAD 1.15 n'a pas"});
}

void StructureChecksTest::findings()
{
    QFETCH(QString, version);
    QFETCH(QByteArray, anchor);
    QFETCH(QByteArray, markup);
    QFETCH(QString, element);
    QFETCH(QStringList, expected);
    QByteArray bytes = sample(version, anchor, markup);
    // The sample's own class has no place in 1.x: the row adds the one it checks.
    if (version.startsWith(u'1'))
        bytes.replace("<Program_Category_Class>Business::Other</Program_Category_Class>", "");
    QStringList found;
    for (const Finding &finding : PadRules::checkBytes(bytes, kToday)) {
        if (finding.element == element)
            found << PadRules::severityName(finding.severity) + QStringLiteral(": ") + finding.message;
    }
    compareFindingStarts(found, expected);
}

QTEST_GUILESS_MAIN(StructureChecksTest)
#include "StructureChecksTest.moc"
