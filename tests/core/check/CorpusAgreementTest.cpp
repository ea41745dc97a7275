// Every real PAD file, read as the format's validators read it (the first
// element of each name at each step, its own text trimmed, the declared
// version's expressions, every language block with the English ones)
// against Kivro's check of its bytes: a field the expression rejects is a
// Kivro error, a field it accepts is none.
#include "FormatFields.h"
#include "PadTree.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/check/PadRules.h"

#include <QDir>
#include <QSet>
#include <QTest>

class CorpusAgreementTest : public QObject {
    Q_OBJECT
private slots:
    void agrees_data();
    void agrees();
};

namespace {

const QDate kToday(2026, 4, 10);

/// Where Kivro and the expressions part, and why.
struct Disagreement {
    const char *file;
    const char *element;
    const char *reason;
};

// clang-format off
const Disagreement kDisagreements[] = {
    {"01-etherbone-dumphex-pad110-cp1252.xml", "Program_Category_Class", "PAD 1.x has no category class: not required there"},
    {"03-ups-debugger-pad115.xml", "Program_Category_Class", "PAD 1.x has no category class: not required there"},
    {"05-cmdlinehere-pad115-cp1252-simtel.xml", "Program_Category_Class", "PAD 1.x has no category class: not required there"},
};

/// Where Kivro parts from the expressions in every file, on purpose: the
/// element, empty, is a warning and no error.
const Disagreement kMends[] = {
    {"*", "PublisherID", "issued only by AppVisor, closed at the end of 2021: no one can obtain one"},
    {"*", "AppID", "issued only by AppVisor, closed at the end of 2021: no one can obtain one"},
};
// clang-format on

/// The elements whose expression rejects their value, as the validators read the document.
QSet<QString> rejected(const PadTree &tree)
{
    const QString version = tree.value(QStringLiteral("MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION"));
    const QString description = version.startsWith(u'4') ? QStringLiteral("4.0") : QStringLiteral("3.02");
    const auto fields = formatFields(description);
    const QStringList top = formatRejected(tree, description);
    QSet<QString> names(top.begin(), top.end());
    const PadTree::Node *descriptions = tree.find(QStringLiteral("Program_Descriptions"));
    if (!descriptions)
        return names;
    for (const auto &language : descriptions->children) {
        if (language->name == u"English")
            continue;
        for (const DescribedField &field : fields) {
            if (!field.path.startsWith(QLatin1StringView("Program_Descriptions/English/")))
                continue;
            const QString path = QString(field.path).replace(QLatin1StringView("English"), language->name);
            if (!formatAccepts(field, tree.value(path)))
                names.insert(formatElementName(path));
        }
    }
    return names;
}

} // namespace

void CorpusAgreementTest::agrees_data()
{
    QTest::addColumn<QString>("file");
    const QDir dir(testData(QStringLiteral("corpus")));
    for (const QString &file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(file)) << file;
}

void CorpusAgreementTest::agrees()
{
    QFETCH(QString, file);
    const QByteArray bytes = fileBytes(testData(QStringLiteral("corpus/") + file));
    const QList<Finding> findings = PadRules::checkBytes(bytes, kToday);

    // A file no XML parser reads has that one finding first; the rest is compared on what a parser
    // reads once its bare "&" are written "&amp;".
    std::unique_ptr<PadTree> tree = PadTree::parse(bytes);
    const bool wellFormed = tree != nullptr;
    if (!tree)
        tree = PadTree::parse(PadTree::withAmpersandsEscaped(bytes));
    QVERIFY(tree);
    const auto isProblem = [](const Finding &finding) {
        return finding.message.startsWith(QStringLiteral("XML mal formé")) ||
               finding.message.startsWith(QLatin1StringView("encodage"));
    };
    QCOMPARE(std::count_if(findings.begin(), findings.end(), isProblem), wellFormed ? 0 : 1);
    if (!wellFormed)
        QVERIFY(isProblem(findings.first()));

    QSet<QString> errors;
    for (const Finding &finding : findings) {
        if (finding.severity == Severity::Error && !isProblem(finding))
            errors.insert(finding.element);
    }
    QSet<QString> expected = rejected(*tree);
    for (const Disagreement &known : kDisagreements) {
        if (file == QLatin1StringView(known.file)) {
            QVERIFY2(expected.contains(QLatin1StringView(known.element)) !=
                         errors.contains(QLatin1StringView(known.element)),
                     known.element);
            expected.remove(QLatin1StringView(known.element));
        }
    }
    for (const Disagreement &mend : kMends) {
        const QString element = QLatin1StringView(mend.element);
        const auto warned = [&](const Finding &finding) {
            return finding.element == element && finding.severity == Severity::Warning &&
                   finding.message.startsWith(QStringLiteral("vide ;"));
        };
        if (expected.contains(element) && std::any_of(findings.begin(), findings.end(), warned))
            expected.remove(element);
    }
    const QSet<QString> missed = expected - errors;
    const QSet<QString> extra = errors - expected;
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("rejected by the format, no Kivro error: ") +
                                          QStringList(missed.begin(), missed.end()).join(QStringLiteral(", "))));
    QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("accepted by the format, a Kivro error: ") +
                                         QStringList(extra.begin(), extra.end()).join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(CorpusAgreementTest)
#include "CorpusAgreementTest.moc"
