// A PAD XML file checked as its bytes stand: values as written, the version it
// declares, and advice in that version's terms.
#include "FindingStarts.h"
#include "PadTree.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/check/PadRules.h"

#include <QTest>

class FileRulesTest : public QObject {
    Q_OBJECT
private slots:
    void sampleFilePasses();
    void rules_data();
    void rules();
};

namespace {

const QDate kToday(2026, 4, 10);

/// A PAD 2.02 file that passes every expression of the format.
std::unique_ptr<PadTree> sample()
{
    return PadTree::parse(fileBytes(testData(QStringLiteral("corpus/12-pad-article-sample-pad202.xml"))));
}

} // namespace

void FileRulesTest::sampleFilePasses() { QCOMPARE(PadRules::checkBytes(sample()->toXml(), kToday).size(), 0); }

void FileRulesTest::rules_data()
{
    QTest::addColumn<QStringList>("changes"); // "Path=value", "-Path" takes the element out
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("expected"); // "erreur: ..." or "avertissement: ...", each the start of a finding

    const QString e = QStringLiteral("erreur: ");
    const QString w = QStringLiteral("avertissement: ");
    const QString v4 = QStringLiteral("MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION=4.0");
    const auto row = [](const char *name, const QStringList &changes, const char *element,
                        const QStringList &expected) {
        QTest::newRow(name) << changes << QString::fromLatin1(element) << expected;
    };

    // Values as written.
    row("languages after a space", {"Program_Info/Program_Language=French, English"}, "Program_Language",
        {e + "« French, English » ; séparer les langues par une virgule seule, sans espace : French,English"});
    row("languages by a bare comma", {"Program_Info/Program_Language=French,English"}, "Program_Language", {});
    row("no expiry answer", {"Program_Info/Expire_Info/Has_Expire_Info="}, "Has_Expire_Info", {e + "vide ; Y ou N"});
    row("expiry answer in words", {"Program_Info/Expire_Info/Has_Expire_Info=Yes"}, "Has_Expire_Info",
        {e + "« Yes » ; Y ou N"});
    row("expiry answer in lower case", {"Program_Info/Expire_Info/Has_Expire_Info=y"}, "Has_Expire_Info", {});
    row("expiry basis not listed", {"Program_Info/Expire_Info/Expire_Based_On=Other"}, "Expire_Based_On",
        {e + "« Other » n'est pas dans la liste ; valeurs : Days, Uses, Either/Or"});
    row("no format version", {"-MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION"}, "MASTER_PAD_VERSION",
        {e + "vide ; la version du format, comme 1.15 ou 4.0"});
    row("two lines of 250", {"Program_Descriptions/English/Char_Desc_250=Notes.\n      More notes."},
        "English/Char_Desc_250", {e + "« Notes.↵      More notes. » contient un saut de ligne"});
    row("German of 81", {"Program_Descriptions/German/Char_Desc_80=" + QString(81, u'g')}, "German/Char_Desc_80",
        {e + "« " + QString(60, u'g') + "… » : 81 caractères ; 80 au plus"});

    // Elements at their path.
    row("contact e-mail out of its block",
        {"-Company_Info/Contact_Info/Contact_Email", "Company_Info/Contact_Email=contact@zuzuva.fr"}, "Contact_Email",
        {e + "absent de XML_DIZ_INFO/Company_Info/Contact_Info ; trouvé dans XML_DIZ_INFO/Company_Info (ligne "});
    row("fax out of its block", {"-Company_Info/Support_Info/Fax_Phone", "Company_Info/Fax_Phone=01 23 45 67 89"},
        "Fax_Phone",
        {w + "absent de XML_DIZ_INFO/Company_Info/Support_Info ; trouvé dans XML_DIZ_INFO/Company_Info (ligne "});

    // Lists of the declared version, with advice in its terms.
    row("3.x: Win7 x64", {"Program_Info/Program_OS_Support=Win7 x64"}, "Program_OS_Support",
        {e + "« Win7 x64 » n'est pas un système de PAD 1.x à 3.x ; écrire « Windows Vista Ultimate x64 », la plus "
             "récente de la liste (en PAD 4.0 : « Win7 x64 »)"});
    row("3.x: Windows2000", {"Program_Info/Program_OS_Support=Windows2000"}, "Program_OS_Support", {});
    row("4.0: Windows2000", {v4, "Program_Info/Program_OS_Support=Windows2000,Linux"}, "Program_OS_Support",
        {e + "« Windows2000 » n'est pas un système de PAD 4.0 ; écrire « Win2000 »"});
    row("4.0: Win10", {v4, "Program_Info/Program_OS_Support=Win10"}, "Program_OS_Support",
        {e + "« Win10 » n'est pas un système de PAD 4.0 ; écrire « WinOther »"});
    row("4.0: Windows 10 x64", {v4, "Program_Info/Program_OS_Support=Windows 10 x64"}, "Program_OS_Support",
        {e + "« Windows 10 x64 » n'est pas un système de PAD 4.0 ; écrire « WinOther »"});
    row("4.0: macOS", {v4, "Program_Info/Program_OS_Support=macOS"}, "Program_OS_Support",
        {e + "« macOS » n'est pas un système de PAD 4.0 ; écrire « Mac OS X »"});
    row("4.0: Win7 x64", {v4, "Program_Info/Program_OS_Support=Win7 x64"}, "Program_OS_Support", {});
    row("4.0: Tegulu", {v4, "Program_Info/Program_Language=Tegulu"}, "Program_Language",
        {e + "« Tegulu » n'est pas une langue de PAD 4.0 ; les plus proches : Telugu"});
    row("currency the list lacks", {"Program_Info/Program_Cost_Other_Code=BYN"}, "Program_Cost_Other_Code",
        {e + "« BYN » n'est pas dans la liste ; la plus proche : « BYR »"});
    row("currency of the list", {"Program_Info/Program_Cost_Other_Code=AZM"}, "Program_Cost_Other_Code", {});
    row("category misspelt", {"Program_Info/Program_Specific_Category=Miscellanous"}, "Program_Specific_Category",
        {e + "« Miscellanous » n'est pas dans la liste ; la plus proche : « Miscellaneous »"});
    row("class without subclass", {"Program_Info/Program_Category_Class=Security & Privacy"}, "Program_Category_Class",
        {e + "« Security & Privacy » n'est pas dans la liste ; la plus proche : « Security & Privacy::"});

    // Limits of the declared version.
    row("3.x: https web site", {"Company_Info/Company_WebSite_URL=https://www.zuzuva.fr"}, "Company_WebSite_URL",
        {e + "« https://www.zuzuva.fr » : https:// n'est admis qu'à partir de PAD 4.0 ; écrire http://"});
    row("4.0: https web site", {v4, "Company_Info/Company_WebSite_URL=https://www.zuzuva.fr"}, "Company_WebSite_URL",
        {w + "« https://www.zuzuva.fr » ; les sites qui valident encore en PAD 1.x à 3.x n'acceptent que http://"});
    row("4.0: https order page", {v4, "Web_Info/Application_URLs/Application_Order_URL=https://www.zuzuva.fr/buy"},
        "Application_Order_URL", {});
    row("3.x: web site of 120", {"Company_Info/Company_WebSite_URL=http://" + QString(120, u'w')},
        "Company_WebSite_URL", {e + "« http://"});
    row("4.0: web site of 120", {v4, "Company_Info/Company_WebSite_URL=http://" + QString(120, u'w')},
        "Company_WebSite_URL", {});
    row("3.x: e-mail domain of 63", {"Company_Info/Contact_Info/Author_Email=a.b@" + QString(63, u'z') + ".com"},
        "Author_Email", {e + "« a.b@"});
    row("4.0: e-mail domain of 63", {v4, "Company_Info/Contact_Info/Author_Email=a.b@" + QString(63, u'z') + ".com"},
        "Author_Email", {});
    row("4.0: no publisher id", {v4}, "PublisherID", {w + "vide ; cet identifiant n'était délivré que par AppVisor"});
}

void FileRulesTest::rules()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, element);
    QFETCH(QStringList, expected);

    std::unique_ptr<PadTree> tree = sample();
    for (const QString &change : changes) {
        if (change.startsWith(u'-')) {
            tree->remove(change.mid(1));
            continue;
        }
        const qsizetype equals = change.indexOf(u'=');
        tree->set(change.left(equals), change.mid(equals + 1));
    }
    QStringList found;
    for (const Finding &finding : PadRules::checkBytes(tree->toXml(), kToday)) {
        if (finding.element == element)
            found << PadRules::severityName(finding.severity) + QStringLiteral(": ") + finding.message;
    }
    compareFindingStarts(found, expected);
}

QTEST_GUILESS_MAIN(FileRulesTest)
#include "FileRulesTest.moc"
