/*
 * Checks the two directions of the entity codec, EncodeEntites and DecodeEntites, first apart and
 * then chained. Table rows fix the output of each direction: which characters become references,
 * which pass, and which malformed references stay as typed. The last two tests encode a text and
 * decode the result, which must give the text back, less the characters XML forbids. So nothing
 * that encoding leaves raw may look like a reference to the decoder.
 */
#include "core/legacy/EntityCodec.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTest>

class EntityCodecTest : public QObject {
    Q_OBJECT
private slots:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void roundTripWindows1252();
    void roundTripRandomFragments();
};

void EntityCodecTest::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ampersand") << QStringLiteral("Smith & Sons") << QStringLiteral("Smith &amp; Sons");
    QTest::newRow("accents") << QStringLiteral("Société") << QStringLiteral("Soci&#233;t&#233;");
    QTest::newRow("cedilla") << QStringLiteral("ça") << QStringLiteral("&#231;a");
    QTest::newRow("A umlaut is 196") << QStringLiteral("Äpfel") << QStringLiteral("&#196;pfel");
    // Only some accented letters are in the encoder's table: ç and ë become references, while Ç,
    // À, Ë and Ö stay as they are.
    QTest::newRow("capital cedilla passes") << QStringLiteral("Ça À Ë Ö") << QStringLiteral("Ça À Ë Ö");
    QTest::newRow("entity is not recognised") << QStringLiteral("&lt;") << QStringLiteral("&amp;lt;");
    QTest::newRow("markup") << QStringLiteral("<b>\"x\" 'y'</b>")
                            << QStringLiteral("&lt;b&gt;&quot;x&quot; &#39;y&#39;&lt;/b&gt;");
    QTest::newRow("all table letters") << QStringLiteral("ÂÈÉÊÎÔÜàâäçèéêëîïôöùû")
                                       << QStringLiteral("&#194;&#200;&#201;&#202;&#206;&#212;&#220;&#224;&#226;"
                                                         "&#228;&#231;&#232;&#233;&#234;&#235;&#238;&#239;&#244;"
                                                         "&#246;&#249;&#251;");
    // Characters outside the table pass raw if XML 1.0 allows them, even U+007F, U+0085 and the
    // noncharacter U+FDD0. The emoji is a surrogate pair and passes whole; the next row drops
    // surrogates without a partner, such as U+DC00 before U+DBFF, a pair in the wrong order.
    QTest::newRow("others pass") << QStringLiteral("€œ\t\r\n\x7F\u0085\uFDD0漢\U0001F600")
                                 << QStringLiteral("€œ\t\r\n\x7F\u0085\uFDD0漢\U0001F600");
    // Not even a character reference can carry these in XML 1.0.
    QTest::newRow("characters XML forbids go")
        << QStringLiteral("a\x01"
                          "b") +
               QChar(0) + QStringLiteral("\x1F\uFFFE\uFFFF") + QChar(0xD800) + u'c' + QChar(0xDC00) + QChar(0xDBFF)
        << QStringLiteral("abc");
}

void EntityCodecTest::encode()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(EncodeEntites(text), encoded);
}

void EntityCodecTest::decode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ampersand and accent") << QStringLiteral("A &amp; B &#233;") << QStringLiteral("A & B é");
    QTest::newRow("bare ampersand stays") << QStringLiteral("R&D &#233;") << QStringLiteral("R&D é");
    // In Unicode 184 is the cedilla sign and 195 is Ã, yet these two numbers decode to ç and Ä.
    // The encoder must therefore leave ¸ and Ã raw: as numbers they would come back as other
    // letters.
    QTest::newRow("cedilla rows") << QStringLiteral("&#184;a &#231;a") << QStringLiteral("ça ça");
    QTest::newRow("old A umlaut") << QStringLiteral("&#195;pfel") << QStringLiteral("Äpfel");
    QTest::newRow("new A umlaut") << QStringLiteral("&#196;pfel") << QStringLiteral("Äpfel");
    // Decoding is a single pass: the ampersand it has just produced is not joined to the "lt;"
    // that follows, so typed references survive.
    QTest::newRow("decoded once: lt") << QStringLiteral("&amp;lt;") << QStringLiteral("&lt;");
    QTest::newRow("decoded once: markup") << QStringLiteral("&amp;lt;b&amp;gt;") << QStringLiteral("&lt;b&gt;");
    QTest::newRow("decoded once: number") << QStringLiteral("&amp;#233;") << QStringLiteral("&#233;");
    QTest::newRow("only the semicolon goes") << QStringLiteral("&#233 x") << QStringLiteral("é x");
    QTest::newRow("name at the end") << QStringLiteral("caf&#233") << QStringLiteral("café");
    QTest::newRow("case matters") << QStringLiteral("&AMP; &Eacute;") << QStringLiteral("&AMP; &Eacute;");
    QTest::newRow("copy and nbsp") << QStringLiteral("&copy; 2004&nbsp;") << QStringLiteral("(c) 2004 ");
    // The digits are read to their end before the number is looked up. Stopping at 39 would give
    // an apostrophe followed by "0;".
    QTest::newRow("whole number") << QStringLiteral("&#390;") << QStringLiteral("Ɔ");
    QTest::newRow("apostrophe") << QStringLiteral("l&#39;eau l&apos;air") << QStringLiteral("l'eau l'air");
    QTest::newRow("quot") << QStringLiteral("&quot;x&quot;") << QStringLiteral("\"x\"");
    QTest::newRow("any decimal") << QStringLiteral("&#199;a &#8364;") << QStringLiteral("Ça €");
    QTest::newRow("hexadecimal") << QStringLiteral("&#x20AC; &#xe9;") << QStringLiteral("€ é");
    QTest::newRow("beyond the BMP") << QStringLiteral("&#x1F600;") << QStringLiteral("\U0001F600");
    QTest::newRow("leading zeros") << QStringLiteral("&#00233;") << QStringLiteral("é");
    QTest::newRow("no digits") << QStringLiteral("&#; &#x; &#X41;") << QStringLiteral("&#; &#x; &#X41;");
    // References to no character stay as typed: zero, a surrogate, 1114112 (0x110000, one past the
    // last code point) and a number too large for 64 bits.
    QTest::newRow("no character") << QStringLiteral("&#0; &#xD800; &#1114112; &#99999999999999999999;")
                                  << QStringLiteral("&#0; &#xD800; &#1114112; &#99999999999999999999;");
    // A letter or digit right after a known name makes it another word, so nothing is decoded; the
    // next row shows that a hyphen or a full stop ends the name.
    QTest::newRow("name must be whole") << QStringLiteral("&amplifier &ltx &gt2")
                                        << QStringLiteral("&amplifier &ltx &gt2");
    QTest::newRow("name before punctuation") << QStringLiteral("&lt-&gt.") << QStringLiteral("<->.");
    QTest::newRow("lone ampersands") << QStringLiteral("& && &;") << QStringLiteral("& && &;");
}

void EntityCodecTest::decode()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(DecodeEntites(text), decoded);
}

void EntityCodecTest::roundTripWindows1252()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    QStringDecoder decoder("windows-1252");
    const QString all = decoder.decode(bytes);
    // One character per byte is what lets mid(0x20) cut exactly the 32 C0 controls. The three
    // allowed ones are put back in front in code order, as they stand in the decoded text.
    QCOMPARE(all.size(), 256);
    // The C0 controls but tab, LF and CR are no XML characters.
    const QString xml = QStringLiteral("\t\n\r") + all.mid(0x20);
    QCOMPARE(DecodeEntites(EncodeEntites(all)), xml);
    // The added semicolon must survive: é is encoded with a semicolon of its own, and the decoder
    // may take only that one as part of the reference.
    for (const QChar c : xml)
        QCOMPARE(DecodeEntites(EncodeEntites(QString(c) + u';')), QString(c) + u';');
}

void EntityCodecTest::roundTripRandomFragments()
{
    // Pieces of references, so that random joins form whole, cut and run-together ones. For
    // example "&#39", "0" and ";" make six characters that must come back as typed, not as Ɔ.
    static const char *const fragments[] = {"&",      "&amp",   "&amp;", "&lt",   ";",      "#",     "&#",     "&#x",
                                            "&#39",   "&#390;", "&#233", "&#195", "&#184;", "&copy", "&nbsp;", "&quot",
                                            "&apos;", "x",      "0",     "9",     "F",      " ",     "é",      "Ä",
                                            "<",      ">",      "\"",    "'",     "\n"};
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    QRandomGenerator random(20240601);
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int parts = random.bounded(1, 12);
        for (int p = 0; p < parts; ++p)
            text += QString::fromUtf8(fragments[random.bounded(int(std::size(fragments)))]);
        const QString back = DecodeEntites(EncodeEntites(text));
        if (back != text)
            QFAIL(qPrintable(QStringLiteral("round trip of \"%1\" gave \"%2\"").arg(text, back)));
    }
}

QTEST_APPLESS_MAIN(EntityCodecTest)
#include "EntityCodecTest.moc"
