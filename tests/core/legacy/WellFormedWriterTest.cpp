// Random sheets, written as the export writes them, are well-formed XML and
// import back to what the sheet held, less what the format cannot carry.
#include "ModelImport.h"
#include "SheetControls.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/document/SheetModel.h"
#include "core/format/FieldTable.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

#include <QRandomGenerator>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

namespace {

constexpr int kSheets = 150;

// clang-format off
const char *const kFragments[] = {
    "&amp;", "&#233;", "&lt;b&gt;", "&quot;", "&apos;", "&nbsp;", "&copy;", "&#184;", "&#195;", "&#39", "&amp",
    "&#x1F600;", "&#1;", "&#xFFFF;", "&AMP;", "&;", "]]>", "<![CDATA[", "<!-- x -->", "</Company_Name>", "<French>",
    "</Permissions>", "<ASP>", "</XML_DIZ_INFO>", "<?xml", "?>", "encoding=\"UTF-16\"", "></",
};
// clang-format on

// QString::fromUcs4 would drop a U+FEFF at the start.
void append(QString &text, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        text += QChar(QChar::highSurrogate(c));
        text += QChar(QChar::lowSurrogate(c));
    } else {
        text += QChar(char16_t(c));
    }
}

char32_t randomCharacter(QRandomGenerator &random)
{
    static const char32_t special[] = {u'<',   u'>',   u'&',   u'"',   u'\'', u';',   u'#',   u'/',   u'=',
                                       u' ',   u'\t',  u'\r',  u'\n',  0xA0,  0x2028, 0x2029, 0x3000, 0xFEFF,
                                       0xFFFE, 0xFFFF, 0xD800, 0xDFFF, 0x85,  0x7F,   0x1A,   0};
    static const char16_t latin[] = u"éèàùçâêîôûëïüöäÂÄÈÉÊÎÔÜÀÇÖœŒ€’–—…™ÑšŸ";
    switch (random.bounded(12)) {
    case 0:
        return char32_t(random.bounded(0x20, 0x7F));
    case 1:
        return special[random.bounded(int(std::size(special)))];
    case 2:
        return char32_t(random.bounded(0x20)); // C0 controls
    case 3:
        return char32_t(random.bounded(0x80, 0x100));
    case 4:
        return latin[random.bounded(int(std::size(latin)) - 1)];
    case 5:
        return char32_t(random.bounded(0x10000)); // any BMP unit, lone surrogates included
    case 6:
        return char32_t(random.bounded(0x10000, 0x110000));
    default:
        return char32_t(random.bounded(0x20, 0x7F));
    }
}

QString randomText(QRandomGenerator &random)
{
    const int shape = random.bounded(32);
    const int length = shape < 2 ? 0 : shape == 2 ? random.bounded(300, 2500) : random.bounded(1, 30);
    QString text;
    while (text.size() < length) {
        if (random.bounded(8) == 0) {
            text += QString::fromUtf8(kFragments[random.bounded(int(std::size(kFragments)))]);
            continue;
        }
        append(text, randomCharacter(random)); // lone surrogates stay lone
    }
    return text;
}

QString randomMemo(QRandomGenerator &random)
{
    QStringList lines;
    for (int n = random.bounded(6); n > 0; --n)
        lines << randomText(random);
    return lines.join(random.bounded(2) ? QStringLiteral("\r\n") : QStringLiteral("\n"));
}

QString escaped(QString text)
{
    return text.replace(u'&', QLatin1String("&amp;"))
        .replace(u'<', QLatin1String("&lt;"))
        .replace(u'>', QLatin1String("&gt;"));
}

// Extension lines are the user's own XML: well-formed, but for characters
// XML forbids, which the writer must keep out.
QString randomExtensions(QRandomGenerator &random)
{
    QStringList lines;
    for (int n = random.bounded(4); n > 0; --n) {
        const QString padding(random.bounded(3), u' ');
        lines << (random.bounded(4) == 0 ? padding
                                         : padding + QStringLiteral("<Ext>x") + escaped(randomText(random)) +
                                               QStringLiteral("</Ext>") + padding);
    }
    return lines.join(u'\n');
}

/// Calls `f` with each code point of the text, a lone surrogate standing for
/// itself (QString::toUcs4 would make it U+FFFD).
template <typename F> void forEachCodePoint(const QString &text, F f)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            f(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            f(char32_t(c.unicode()));
        }
    }
}

/// The text without the characters outside XML 1.0's Char production.
QString xmlCharacters(const QString &text)
{
    QString kept;
    forEachCodePoint(text, [&kept](char32_t c) {
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                             (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        if (allowed)
            append(kept, c);
    });
    return kept;
}

/// A one-line value read back: its line breaks are the file's line ends,
/// which read back as CR LF, and the reader trims it.
QString oneLineAfterRoundTrip(const QString &value)
{
    return trimText(TextFile::joinLines(TextFile::splitLines(value)));
}

QString visible(const QString &text)
{
    QString shown;
    forEachCodePoint(text, [&shown](char32_t c) {
        if (c >= 0x20 && c < 0x7F && c != u'\\')
            shown += QChar(char16_t(c));
        else
            shown += QStringLiteral("\\u{%1}").arg(uint(c), 0, 16);
    });
    return shown.left(600);
}

} // namespace

class WellFormedWriterTest : public QObject {
    Q_OBJECT
private slots:
    void randomSheetsReadBack();

private:
    void fill(QRandomGenerator &random);
    void writeAndRead(bool parts, int sheet);
    std::optional<QString> expected(const QString &name, bool distributor) const;

    TestDir m_dir;
    SheetModel m_writer;
    SheetModel m_reader;
};

void WellFormedWriterTest::fill(QRandomGenerator &random)
{
    // Known names, an unknown one, and names no XML declaration may hold.
    static const char *const codages[] = {"\"Windows-1252\"", "\"UTF-8\"",     "\"ISO-8859-1\"",   "\"UTF-16\"",
                                          "\"US-ASCII\"",     "\"x-unknown\"", "\"windows 1252\"", "\"a?><b\""};
    m_writer.codage = QString::fromLatin1(codages[random.bounded(int(std::size(codages)))]);
    for (const QString &name : SheetControls::dataControls()) {
        const FieldDef *field = FieldTable::find(qPrintable(name));
        switch (field->kind) {
        case FieldKind::Edit:
        case FieldKind::Combo:
            SheetControls::set(m_writer, name, randomText(random));
            break;
        case FieldKind::Memo:
            SheetControls::set(m_writer, name, name == u"Memo9" ? randomExtensions(random) : randomMemo(random));
            break;
        case FieldKind::CheckBox:
            SheetControls::set(m_writer, name, random.bounded(2) ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case FieldKind::CheckList: {
            const char *const choices[] = {"", "French", "English", "French,English"};
            SheetControls::set(m_writer, name, QString::fromLatin1(choices[random.bounded(4)]));
            break;
        }
        case FieldKind::RadioGroup:
            SheetControls::set(m_writer, name, QString::number(random.bounded(-1, 3)));
            break;
        }
    }
}

// What the reader must hold for a control, from what the writer held; nothing
// where the format leaves the reader's control as it was. The distributor's
// boxes are read only when its account reads back with a value.
std::optional<QString> WellFormedWriterTest::expected(const QString &name, bool distributor) const
{
    const QString held = SheetControls::value(m_writer, name);
    if (name == u"CheckBox9")
        return distributor ? QStringLiteral("1") : QStringLiteral("0");
    if (QStringList{"Edit64", "Edit65", "Edit66", "Edit67", "Edit68"}.contains(name) && !distributor)
        return std::nullopt;
    if (name == u"RadioGroup1")
        return held == u"-1" ? QStringLiteral("1") : held;
    // What PAD 1.15 has no place for goes only through Kivro's own files (PadReaderTest).
    if (FieldTable::find(qPrintable(name))->since)
        return std::nullopt;
    switch (FieldTable::find(qPrintable(name))->kind) {
    case FieldKind::Edit:
    case FieldKind::Combo:
        return oneLineAfterRoundTrip(xmlCharacters(held));
    case FieldKind::Memo:
        return SheetControls::afterRoundTrip(name, xmlCharacters(held));
    default:
        return held;
    }
}

// Each sheet goes through the export and the import, and through the
// program and publisher files.
void WellFormedWriterTest::randomSheetsReadBack()
{
    QRandomGenerator random(20240917);
    for (int sheet = 0; sheet < kSheets; ++sheet) {
        fill(random);
        const bool distributor =
            SheetControls::value(m_writer, "CheckBox9") == u"1" &&
            !oneLineAfterRoundTrip(xmlCharacters(SheetControls::value(m_writer, "Edit64"))).isEmpty();
        for (const bool parts : {false, true}) {
            writeAndRead(parts, sheet);
            if (QTest::currentTestFailed())
                return;
            for (const QString &name : SheetControls::dataControls()) {
                const std::optional<QString> want = expected(name, distributor);
                const QString got = SheetControls::value(m_reader, name);
                if (want && got != *want)
                    QFAIL(qPrintable(
                        QStringLiteral("sheet %1 (%2, %3), %4:\n  held     %5\n  expected %6\n  read     %7")
                            .arg(sheet)
                            .arg(m_writer.codage, parts ? u"files" : u"export", name,
                                 visible(SheetControls::value(m_writer, name)), visible(*want), visible(got))));
            }
        }
    }
}

// Writes the sheet as the export does, or as its two files, and reads it
// back as the import, or the opening of those files, does.
void WellFormedWriterTest::writeAndRead(bool parts, int sheet)
{
    if (parts) {
        QStringList publisher;
        Pad::Onglet1(m_writer.document(), publisher);
        Pad::BalisesVides(publisher);
        const QStringList program = Pad::programPart(m_writer.document());
        TextFile::writeLines(m_dir.file(QStringLiteral("pad.cml")), publisher);
        TextFile::writeLines(m_dir.file(QStringLiteral("pad.pml")), program);
        // As the sheet's LitOnglet1 and readProgramPart read them.
        PadDocument document = m_reader.document();
        const QString publisherText = TextFile::joinLines(TextFile::readLines(m_dir.file(QStringLiteral("pad.cml"))));
        Pad::LitOnglet1(document, TagIndex(publisherText));
        m_reader.show(document);
        document = m_reader.document();
        QStringList lines = TextFile::readLines(m_dir.file(QStringLiteral("pad.pml")));
        Pad::readProgramPart(document, lines);
        m_reader.show(document);
        return;
    }
    const QString path = m_dir.file(QStringLiteral("pad.xml"));
    writePadDocument(path, Pad::Result(m_writer.document()));
    QXmlStreamReader xml(fileBytes(path));
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(QStringLiteral("sheet %1 (%2): %3 at line %4")
                                             .arg(sheet)
                                             .arg(m_writer.codage, xml.errorString())
                                             .arg(xml.lineNumber())));
    importInto(m_reader, path);
}

QTEST_GUILESS_MAIN(WellFormedWriterTest)
#include "WellFormedWriterTest.moc"
