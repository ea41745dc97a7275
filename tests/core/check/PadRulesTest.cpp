// The rules on their own: documents checked without a widget.
#include "core/check/PadRules.h"
#include "FilledDocument.h"
#include "FindingStarts.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/format/FieldTable.h"
#include "core/format/PadDocument.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

class PadRulesTest : public QObject {
    Q_OBJECT
private slots:
    void filledSheetPasses();
    void rules_data();
    void rules();
    void defaultListItems_data();
    void defaultListItems();
    void findingNamesPageAndLabel();
    void extensionLinesAreWritten();
    void initialSheet();
    void corpusFiles_data();
    void corpusFiles();
};

namespace {

const QDate kToday(2026, 4, 10);

/// Applies "Control=value" changes: a memo's lines are separated by "\n";
/// "languages=A,B" makes the language list A and B, both ticked;
/// "CheckBox1=Y" ticks a box; "criterion=N" selects an expiry criterion.
void apply(PadDocument &document, const QStringList &changes)
{
    for (const QString &change : changes) {
        const qsizetype equals = change.indexOf(u'=');
        const QByteArray field = change.left(equals).toLatin1();
        const QString value = change.mid(equals + 1);
        if (field == "languages") {
            document.languages.clear();
            for (const QString &name : value.split(u',', Qt::SkipEmptyParts))
                document.languages.append({name, true});
        } else if (field == "criterion") {
            document.criterion = value.toInt();
        } else if (FieldTable::find(field.constData())->kind == FieldKind::CheckBox) {
            document.setChecked(field.constData(), value == u"Y");
        } else if (FieldTable::find(field.constData())->kind == FieldKind::Memo) {
            document.setLines(field.constData(), value.split(u'\n'));
        } else {
            document.setText(field.constData(), value);
        }
    }
}

/// A finding as one line of text: "erreur: Page: Label: message".
QString line(const Finding &finding)
{
    return PadRules::severityName(finding.severity) + QStringLiteral(": ") + finding.page + QStringLiteral(": ") +
           finding.label + QStringLiteral(": ") + finding.message;
}

QStringList lines(const QList<Finding> &findings)
{
    QStringList text;
    for (const Finding &finding : findings)
        text << line(finding);
    return text;
}

/// The lines only one side has, "-" expected and "+" found, in order (longest common subsequence).
QString diff(const QStringList &expected, const QStringList &actual)
{
    const qsizetype n = expected.size(), m = actual.size();
    QList<QList<int>> common(n + 1, QList<int>(m + 1, 0));
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            common[i][j] =
                expected[i] == actual[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
    QString out;
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            ++i, ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            out += QStringLiteral("+ ") + actual[j++] + u'\n';
        } else {
            out += QStringLiteral("- ") + expected[i++] + u'\n';
        }
    }
    return out;
}

/// Compares findings with a golden file under tests/data/rules, printing the difference.
/// KIVRO_GOLDEN_OUT names a directory where the findings are written when they differ, to review and copy.
void compareWithGolden(const QList<Finding> &findings, const QString &golden)
{
    const QStringList actual = lines(findings);
    const QString path = testData(QStringLiteral("rules/") + golden);
    // UTF-8, one finding a line, so that a review shows the text itself.
    QStringList expected = QString::fromUtf8(fileBytes(path)).split(u'\n');
    expected.removeAll(QString());
    if (actual != expected && qEnvironmentVariableIsSet("KIVRO_GOLDEN_OUT")) {
        QFile out(QDir(qEnvironmentVariable("KIVRO_GOLDEN_OUT")).filePath(golden));
        if (out.open(QIODevice::WriteOnly))
            out.write((actual.join(u'\n') + u'\n').toUtf8());
    }
    if (actual == expected)
        return;
    const QString message = QStringLiteral("findings differ from tests/data/rules/%1 (- golden, + found):\n%2")
                                .arg(golden, diff(expected, actual));
    QFAIL(qPrintable(message));
}

} // namespace

// The fixture the cases change: every rule holds on it.
void PadRulesTest::filledSheetPasses()
{
    QCOMPARE(lines(PadRules::checkDocument(filled(), kToday)).join(u'\n'), QString());
}

void PadRulesTest::rules_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QStringList>("expected"); // "erreur: ..." or "avertissement: ...", each the start of a finding

    const QString e = QStringLiteral("erreur: ");
    const QString w = QStringLiteral("avertissement: ");
    const auto row = [](const char *name, const QStringList &changes, const char *field, const QStringList &expected) {
        QTest::newRow(name) << changes << QByteArray(field) << expected;
    };

    // Dates.
    // A date no calendar has passes the format's expression: sites may still refuse it.
    row("31 April", {"Edit19=31", "Edit20=04", "Edit21=2025"}, "Edit19", {w + "« 31 » n'existe pas en avril 2025"});
    row("29 February, leap year", {"Edit19=29", "Edit20=02", "Edit21=2024"}, "Edit19", {});
    row("29 February, common year", {"Edit19=29", "Edit20=02", "Edit21=2025"}, "Edit19",
        {w + "« 29 » n'existe pas en février 2025"});
    row("29 February 2000", {"Edit19=29", "Edit20=02", "Edit21=2000"}, "Edit19", {});
    row("one-digit day", {"Edit19=5"}, "Edit19", {e + "« 5 » ; le jour s'écrit sur deux chiffres, de 01 à 31 : 05"});
    row("day 00", {"Edit19=00"}, "Edit19", {e + "« 00 » ; le jour s'écrit"});
    row("day and month swapped", {"Edit19=05", "Edit20=23"}, "Edit20",
        {e + "« 23 » ; le mois s'écrit sur deux chiffres, de 01 à 12 (jour et mois inversés ?)"});
    row("empty day", {"Edit19="}, "Edit19", {e + "vide ; le jour s'écrit"});
    row("two-digit year", {"Edit21=26"}, "Edit21", {e + "« 26 » ; l'année s'écrit sur quatre chiffres"});
    row("today", {"Edit19=10", "Edit20=04", "Edit21=2026"}, "Edit19", {});
    row("tomorrow", {"Edit19=11", "Edit20=04", "Edit21=2026"}, "Edit19",
        {w + "« 11/04/2026 » est dans le futur (nous sommes le 10/04/2026)"});
    row("expiry 31 April", {"CheckBox1=Y", "Edit33=30", "Edit34=31", "Edit35=04", "Edit36=2026"}, "Edit34",
        {w + "« 31 » n'existe pas en avril 2026"});
    row("expiry date incomplete", {"CheckBox1=Y", "Edit33=30", "Edit35=04"}, "Edit34", {w + "date incomplète"});
    row("expiry without count nor basis", {"CheckBox1=Y"}, "Edit33", {w + "nombre et critère vides"});
    row("expiry count and basis", {"CheckBox1=Y", "Edit33=30", "criterion=0"}, "Edit33", {});
    row("expiry box unticked", {"CheckBox1=N", "Edit35=04"}, "Edit34", {});

    // Sizes, written and consistent.
    row("megabytes with a comma", {"Edit30=1258291", "Edit31=1228.8", "Edit32=1,2"}, "Edit32",
        {e + "« 1,2 » ; écrire le nombre avec un point, sans unité : 1.2"});
    row("megabytes with a unit", {"Edit30=1258291", "Edit31=1228.8", "Edit32=1.2 MB"}, "Edit32",
        {e + "« 1.2 MB » ; écrire le nombre avec un point, sans unité : 1.2"});
    row("bytes with separators", {"Edit30=266,752"}, "Edit30",
        {e + "« 266,752 » ; écrire le nombre d'octets en chiffres seuls (3 à 16) : 266752"});
    row("kilobytes cut", {"Edit31=260"}, "Edit31", {});
    row("kilobytes rounded up", {"Edit31=261"}, "Edit31", {});
    row("kilobytes two decimals", {"Edit31=260.50"}, "Edit31", {});
    row("kilobytes one off", {"Edit31=259"}, "Edit31",
        {w + "« 259 » ne correspond pas à 266752 octets : 261 attendu ; Taille (Kb) = octets / 1024"});
    row("1.5 MB cut", {"Edit30=1572864", "Edit31=1536", "Edit32=1"}, "Edit32", {});
    row("1.5 MB rounded", {"Edit30=1572864", "Edit31=1536", "Edit32=2"}, "Edit32", {});
    row("just under 2 MB cut", {"Edit30=2096103", "Edit31=2047", "Edit32=1.99"}, "Edit32", {});
    row("just under 2 MB rounded", {"Edit30=2096103", "Edit31=2047", "Edit32=2.00"}, "Edit32", {});
    row("just under 2 MB wrong", {"Edit30=2096103", "Edit31=2047", "Edit32=1.98"}, "Edit32",
        {w + "« 1.98 » ne correspond pas à 2096103 octets : 2.00 attendu"});

    // Money and lists.
    row("price with a comma", {"Edit22=9,9"}, "Edit22",
        {e + "« 9,9 » ; écrire le montant avec un point et deux décimales, sans symbole : 9.90"});
    row("price with a symbol", {"Edit22=$19.95"}, "Edit22", {e + "« $19.95 » ; écrire le montant"});
    row("whole price", {"Edit22=19"}, "Edit22", {});
    row("free program without price", {"Edit22=", "ComboBox1=Freeware"}, "Edit22", {});
    row("shareware without price", {"Edit22="}, "Edit22", {w + "vide alors que le type est « Shareware »"});
    row("unknown currency", {"ComboBox3=EURO"}, "ComboBox3",
        {e + "« EURO » n'est pas dans la liste ; la plus proche : « EUR »"});
    row("amount without currency", {"ComboBox3="}, "ComboBox3",
        {w + "vide alors que « Prix (Autre), montant » vaut « 18.50 »"});
    row("type in another case", {"ComboBox1=freeware"}, "ComboBox1",
        {e + "« freeware » ; écrire « Freeware », la casse compte"});
    row("type not listed", {"ComboBox1=OpenSource"}, "ComboBox1",
        {e + "« OpenSource » n'est pas dans la liste ; la plus proche"});
    row("release status in French", {"ComboBox2=Mise à jour"}, "ComboBox2",
        {e + "« Mise à jour » n'est pas dans la liste"});
    row("release status in the list's French", {"ComboBox2=MAJ majeure"}, "ComboBox2", {});
    row("the install value older sheets began with", {"ComboBox4=Install ans Uninstall"}, "ComboBox4", {});
    row("install value mistyped", {"ComboBox4=Install and Uninstal"}, "ComboBox4",
        {e + "« Install and Uninstal » n'est pas dans la liste ; la plus proche : « Install and Uninstall » (valeurs : "
             "Install and Uninstall, Install Only, No Install Support, Uninstall Only)"});
    row("either criterion", {"criterion=2"}, "RadioGroup1", {});
    // The sheet writes PAD 1.15: the 1.x-3.x list, which stops at Windows Vista, decides.
    row("Win10", {"Edit24=Win10,WinXP"}, "Edit24",
        {e + "« Win10 » n'est pas un système de PAD 1.x à 3.x ; écrire « Windows Vista Ultimate », la plus récente de "
             "la liste (en PAD 4.0 : « WinOther »)"});
    row("Windows 10 x64", {"Edit24=WinXP, Windows 10 x64"}, "Edit24",
        {e + "« Windows 10 x64 » n'est pas un système de PAD 1.x à 3.x ; écrire « Windows Vista Ultimate x64 »"});
    row("Win11", {"Edit24=Win11"}, "Edit24",
        {e + "« Win11 » n'est pas un système de PAD 1.x à 3.x ; écrire « Windows Vista Ultimate »"});
    row("macOS", {"Edit24=macOS"}, "Edit24",
        {e + "« macOS » n'est pas un système de PAD 1.x à 3.x ; écrire « Mac OS X »"});
    row("4.0 name in a 1.15 document", {"Edit24=Win7 x64"}, "Edit24",
        {e + "« Win7 x64 » n'est pas un système de PAD 1.x à 3.x ; écrire « Windows Vista Ultimate x64 »"});
    row("unknown system", {"Edit24=Solaris"}, "Edit24",
        {e + "« Solaris » n'est pas un système de PAD 1.x à 3.x ; les plus proches : "});
    row("systems separated by spaces", {"Edit24=WinXP Linux Mac OS X"}, "Edit24", {});
    row("systems with spaces in their names", {"Edit24=Windows Vista Home Basic x64, Linux Console"}, "Edit24", {});
    row("no system", {"Edit24="}, "Edit24", {e + "vide"});
    row("unknown language", {"languages=French,Français"}, "CheckListBox1",
        {e + "« Français » n'est pas une langue de PAD 1.x à 3.x ; les plus proches : French"});
    row("Telugu before 4.0", {"languages=Telugu"}, "CheckListBox1",
        {e + "« Telugu » n'est pas une langue de PAD 1.x à 3.x ; les plus proches : Tegulu"});
    row("no language ticked", {"languages="}, "CheckListBox1", {e + "vide ; cocher au moins une langue"});
    // Thirty unknown names are explained; past them, one finding counts the others.
    QStringList systems, languages, explainedSystems, explainedLanguages;
    for (int i = 0; i < 32; ++i) {
        systems << QStringLiteral("Système%1").arg(i);
        languages << QStringLiteral("Langue%1").arg(i);
        if (i < 30) {
            explainedSystems << e + QStringLiteral("« Système%1 » n'est pas un système de PAD 1.x à 3.x").arg(i);
            explainedLanguages << e + QStringLiteral("« Langue%1 » n'est pas une langue de PAD 1.x à 3.x").arg(i);
        }
    }
    row("31 unknown systems", {"Edit24=" + systems.mid(0, 31).join(u',')}, "Edit24",
        explainedSystems + QStringList{e + "« Système30 » n'est pas un système"});
    row("32 unknown systems", {"Edit24=" + systems.join(u", ")}, "Edit24",
        explainedSystems + QStringList{e + "2 autres noms ne sont pas des systèmes de PAD 1.x à 3.x"});
    row("32 unknown languages", {"languages=French," + languages.join(u',')}, "CheckListBox1",
        explainedLanguages + QStringList{e + "2 autres noms ne sont pas des langues de PAD 1.x à 3.x"});
    // A long name, mostly spaces: the advice reads past its first characters.
    row("a long system name", {"Edit24=Windows 7" + QString(100'000, u' ') + u'x'}, "Edit24", {e + "« Windows 7"});

    // Addresses.
    row("https on an http field", {"Edit7=https://www.zuzuva.fr"}, "Edit7",
        {e + "« https://www.zuzuva.fr » : https:// n'est admis qu'à partir de PAD 4.0 ; écrire http://"});
    row("https where 1.x allows it", {"Edit48=https://www.zuzuva.fr/order.html"}, "Edit48", {});
    row("no scheme", {"Edit7=www.zuzuva.fr"}, "Edit7",
        {e + "« www.zuzuva.fr » ; http:// suivi de 70 caractères au plus"});
    row("web site of 70 characters", {"Edit7=http://" + QString(70, u'w')}, "Edit7", {});
    row("web site of 71 characters", {"Edit7=http://" + QString(71, u'w')}, "Edit7", {e + "« http://"});
    row("download through a query", {"Edit52=http://www.zuzuva.fr/get.php?id=3"}, "Edit52",
        {e + "« http://www.zuzuva.fr/get.php?id=3 » ; l'adresse du fichier lui-même"});
    row("download over ftp", {"Edit52=ftp://ftp.zuzuva.fr/notes.exe"}, "Edit52", {});
    row("download with a space", {"Edit52=http://www.zuzuva.fr/my notes.zip"}, "Edit52",
        {w + "« http://www.zuzuva.fr/my notes.zip » contient un espace"});
    row("screenshot in capitals", {"Edit49=http://www.zuzuva.fr/shot.GIF"}, "Edit49",
        {e + "« http://www.zuzuva.fr/shot.GIF » ; l'adresse d'une image .gif, .jpg ou .png"});
    row("icon file", {"Edit50=http://www.zuzuva.fr/notes.ico"}, "Edit50",
        {e + "« http://www.zuzuva.fr/notes.ico » ; l'adresse d'une image .gif, .jpg ou .png"});
    row("PAD address", {"Edit51=http://www.zuzuva.fr/pad.json"}, "Edit51",
        {e + "« http://www.zuzuva.fr/pad.json » ; une adresse finissant par .xml"});
    row("empty icon", {"Edit50="}, "Edit50", {e + "vide ; l'adresse de l'icône"});
    row("empty optional addresses", {"Edit48=", "Edit53=", "Edit54=", "Edit55="}, "Edit53", {});
    row("short e-mail", {"Edit57=a@b.c"}, "Edit57", {e + "« a@b.c » ; une adresse comme nom@domaine.com"});
    // Domains to 20 characters before 4.0, to 63 from 4.0.
    row("e-mail domain of 20", {"Edit57=contact@" + QString(20, u'z') + ".fr"}, "Edit57", {});
    row("e-mail domain of 21", {"Edit57=contact@" + QString(21, u'z') + ".fr"}, "Edit57", {e + "« contact@"});
    row("phone with dots", {"Edit15=01.23.45.67.89"}, "Edit15", {});
    row("phone in words", {"Edit15=appelez-nous"}, "Edit15", {e + "« appelez-nous » ; de 7 à 40 chiffres"});

    // Texts.
    row("typographic apostrophe", {"Edit2=5, place de l’Hôtel-de-Ville"}, "Edit2",
        {e + "« 5, place de l’Hôtel-de-Ville » : le caractère « ’ » n'est pas admis",
         w + "« ’ » n'est pas un caractère Latin-1"});
    row("straight apostrophe", {"Edit2=5, place de l'Hôtel-de-Ville"}, "Edit2", {});
    row("digits in a country", {"Edit6=France2"}, "Edit6", {e + "« France2 » : le caractère « 2 » n'est pas admis"});
    row("one-letter company", {"Edit1=Z"}, "Edit1", {e + "« Z » : 1 caractère ; 2 au moins"});
    row("markup in a name", {"Edit17=Notes <b>Pro</b>"}, "Edit17", {e + "« Notes <b>Pro</b> » contient « < »"});
    row("name with its version", {"Edit17=Zuzuva Notes 2.1.0"}, "Edit17",
        {w + "« Zuzuva Notes 2.1.0 » contient la version « 2.1.0 »"});
    row("name with another version", {"Edit17=Zuzuva Notes v3.2"}, "Edit17",
        {w + "« Zuzuva Notes v3.2 » contient la version « v3.2 »"});
    row("name starting with a digit", {"Edit17=1st Notes"}, "Edit17", {w + "« 1st Notes » commence par « 1 »"});
    row("version with a space", {"Edit18=2.1 beta"}, "Edit18", {e + "« 2.1 beta » ; jusqu'à 15 lettres"});
    row("45 accented letters", {"Edit45=" + QString(45, u'é')}, "Edit45", {});
    row("81 accented letters", {"Edit46=" + QString(81, u'é')}, "Edit46",
        {e + "« " + QString(60, u'é') + "… » : 81 caractères ; 80 au plus"});
    row("46 accented letters", {"Edit45=" + QString(46, u'é')}, "Edit45",
        {e + "« " + QString(46, u'é') + " » : 46 caractères ; 45 au plus"});
    row("45 characters beyond the BMP", {"Edit45=" + QString::fromUtf8("😀").repeated(45)}, "Edit45",
        {w + "« 😀 » n'est pas un caractère Latin-1"});
    row("45 ampersands", {"Edit45=" + QString(45, u'&')}, "Edit45", {});
    row("line break in a short description", {"Edit45=Notes\r\nthat find"}, "Edit45",
        {e + "« Notes↵that find » contient un saut de ligne ; le texte tient sur une ligne"});
    row("tab in a short description", {"Edit45=Notes\tthat find"}, "Edit45",
        {e + "« Notes⇥that find » contient une tabulation"});
    row("tab in the long description", {"Memo6=Notes\tthat find"}, "Memo6", {});
    // Memos are checked as the writer lays them out: each line indented and followed by a space.
    row("two paragraphs of 450", {"Memo5=First.\nSecond."}, "Memo5",
        {e + "« First. ↵      Second. » contient un saut de ligne ; le format veut une seule ligne"});
    row("one paragraph of 450", {"Memo5=" + QString(450, u'a')}, "Memo5", {});
    row("memo over its length", {"Memo4=" + QString(200, u'a') + "\n" + QString(60, u'b')}, "Memo4",
        {e + "« aaaa", e + "« …"});
    row("2000 characters in lines", {"Memo6=" + QStringList(20, QString(99, u'c')).join(u'\n')}, "Memo6",
        {e + "« cccc"});
    row("2000 characters in one line", {"Memo6=" + QString(2000, u'c')}, "Memo6", {});
    row("keywords ending with a comma", {"Edit44=notes, organizer,"}, "Edit44",
        {w + "« notes, organizer, » se termine par « , »"});
    row("no English keywords", {"Edit44="}, "Edit44", {w + "vide ; les sites demandent des mots-clés en anglais"});
    row("empty French descriptions", {"Edit41=", "Edit42=", "Memo1="}, "Memo1", {});
}

void PadRulesTest::rules()
{
    QFETCH(QStringList, changes);
    QFETCH(QByteArray, field);
    QFETCH(QStringList, expected);

    PadDocument document = filled();
    apply(document, changes);
    QStringList found;
    for (const Finding &finding : PadRules::checkDocument(document, kToday)) {
        if (finding.field == QLatin1StringView(field))
            found << PadRules::severityName(finding.severity) + QStringLiteral(": ") + finding.message;
    }
    compareFindingStarts(found, expected);
}

void PadRulesTest::defaultListItems_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("index");
    for (const FieldDef &field : FieldTable::fields()) {
        const QStringList items = FieldTable::items(field);
        for (int i = 0; i < items.size(); ++i)
            QTest::addRow("%s: %s", field.name, qPrintable(items.at(i))) << QByteArray(field.name) << i;
    }
}

// Whatever a list offers, chosen on a fresh sheet, is a value of the format:
// the check finds no error on its field, nor on the document exported and read back.
void PadRulesTest::defaultListItems()
{
    QFETCH(QByteArray, field);
    QFETCH(int, index);
    const FieldDef &def = *FieldTable::find(field.constData());
    PadDocument document = PadDocument::initial();
    switch (def.kind) {
    case FieldKind::Combo:
        document.setText(field.constData(), FieldTable::items(def).at(index));
        break;
    case FieldKind::CheckList:
        document.languages[index].ticked = true;
        break;
    case FieldKind::RadioGroup:
        document.criterion = index;
        break;
    default:
        QFAIL("a list field of a kind the test does not know");
    }
    const auto errors = [&](const PadDocument &checked) {
        QStringList found;
        for (const Finding &finding : PadRules::checkDocument(checked, kToday)) {
            if (finding.field == QLatin1StringView(field) && finding.severity == Severity::Error)
                found << finding.message;
        }
        return found;
    };
    QCOMPARE(errors(document), QStringList());
    PadDocument exported = PadDocument::initial();
    Pad::importBytes(exported, TextFile::encode(TextFile::joinLines(Pad::Result(document))));
    QCOMPARE(errors(exported), QStringList());
}

// A finding says where to look: the page as captioned and the label that tells which field it is.
void PadRulesTest::findingNamesPageAndLabel()
{
    PadDocument document = filled();
    apply(document, {QStringLiteral("Edit57=x"), QStringLiteral("Edit45=a\tb")});
    const QList<Finding> findings = PadRules::checkDocument(document, kToday);
    QCOMPARE(findings.size(), 2);
    const int line = int(Pad::Result(document).indexOf(QStringLiteral("      <Contact_Email>x</Contact_Email>"))) + 1;
    QCOMPARE(findings.at(0),
             (Finding{Severity::Error, QStringLiteral("Edit57"), QStringLiteral("Infos Editeur"),
                      QStringLiteral("Contact, email"), QStringLiteral("« x » ; une adresse comme nom@domaine.com"),
                      QStringLiteral("Contact_Email"), line, QStringLiteral("pad.pattern"), 7}));
    QCOMPARE(findings.at(1).page, QStringLiteral("Descriptions > Anglais"));
    QCOMPARE(findings.at(1).label, QStringLiteral("Descr. 45 car, anglais"));
    // A part checks its own fields only.
    QCOMPARE(PadRules::checkDocument(document, kToday, SheetPart::Program).size(), 1);
    QCOMPARE(PadRules::checkDocument(document, kToday, SheetPart::Publisher).size(), 1);
}

// The sheet is checked as the writer writes it: extension lines that are not XML make the one
// error of the document, on the Extensions page, and every field is still checked.
void PadRulesTest::extensionLinesAreWritten()
{
    PadDocument document = filled();
    apply(document, {QStringLiteral("Edit57=x")});
    document.setLines("Memo9", {QStringLiteral("<Notes>"), QStringLiteral("<Note>Texte & plus</Note>")});
    const QList<Finding> findings = PadRules::checkDocument(document, kToday);
    QCOMPARE(findings.size(), 3);
    const Finding &xml = findings.at(0);
    QCOMPARE(xml.field, QStringLiteral("Memo9"));
    QCOMPARE(xml.page, QStringLiteral("Extensions"));
    const int line = int(Pad::Result(document).indexOf(QStringLiteral("      <Note>Texte & plus</Note>"))) + 1;
    QCOMPARE(xml.message,
             QStringLiteral("XML mal formé (ligne %1, colonne 19) : « & » seul ; écrire « &amp; »").arg(line));
    QCOMPARE(findings.at(1).field, QStringLiteral("Edit57"));
    // An element of no field can only be the extension lines' own.
    QCOMPARE(findings.at(2).field, QStringLiteral("Memo9"));
    QCOMPARE(findings.at(2).message, QStringLiteral("élément inconnu de PAD 1.15"));
    QCOMPARE(PadRules::checkDocument(document, kToday, SheetPart::Publisher).size(), 1);
}

// The sheet as created is checked like any other: its own install value is not in the list.
void PadRulesTest::initialSheet()
{
    compareWithGolden(PadRules::checkDocument(PadDocument::initial(), kToday), QStringLiteral("initial.txt"));
}

void PadRulesTest::corpusFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");
    const QDir dir(testData(QStringLiteral("corpus")));
    for (const QString &file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        const QString golden = QFileInfo(file).completeBaseName() + QStringLiteral(".txt");
        QTest::newRow(qPrintable(file)) << dir.filePath(file)
                                        << (QFile::exists(testData(QStringLiteral("rules/") + golden)) ? golden
                                                                                                       : QString());
    }
}

// Every real file is checked whole, as its bytes stand; a few keep their findings as golden text, so a
// rule change shows in review.
void PadRulesTest::corpusFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, golden);
    const QList<Finding> findings = PadRules::checkBytes(fileBytes(file), kToday);
    for (const Finding &finding : findings) {
        QVERIFY(finding.field.isEmpty() || FieldTable::find(finding.field.toLatin1().constData()));
        QVERIFY(!finding.element.isEmpty());
        QVERIFY(!finding.message.isEmpty());
    }
    if (!golden.isEmpty())
        compareWithGolden(findings, golden);
}

QTEST_GUILESS_MAIN(PadRulesTest)
#include "PadRulesTest.moc"
