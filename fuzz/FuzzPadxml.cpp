// Any bytes read as a PAD XML file: what reads is written back unchanged; a
// field set reads back as set, from a fresh reading of the new bytes, with
// every other element as it was; setting it again changes nothing; a refusal
// changes nothing.
//
// The input is the document, optionally followed by a NUL, a byte choosing
// the field (below 128 an element of the file, else a field of the sheet's
// table, which the file may lack) and the value in UTF-8.
#include "core/format/FieldTable.h"
#include "core/text/KivroError.h"
#include "core/xml/PadXml.h"
#include "core/xml/PadXmlFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

QString fieldPath(unsigned choice)
{
    QStringList paths;
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.element)
            paths.append(field.scope ? QLatin1StringView(field.scope) + u'/' + QLatin1StringView(field.element)
                                     : QString::fromLatin1(field.element));
    }
    return paths[choice % paths.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.lastIndexOf('\0');
    const bool told = split >= 0 && split + 1 < input.size();
    const QByteArray document = told ? input.first(split) : input;
    const unsigned choice = told ? static_cast<unsigned char>(input[split + 1]) : unsigned(qHash(input));
    const QString value = told ? QString::fromUtf8(input.sliced(split + 2)) : QStringLiteral("Kivro & <Ça> €");

    std::optional<PadXmlFile> read;
    try {
        read = PadXmlFile::read(document);
    } catch (const KivroError &) {
        return 0; // refused whole: nothing to check
    }
    PadXmlFile &file = *read;
    require(file.bytes() == document);
    require(PadXmlFile::read(file.bytes()).elements() == file.elements());
    // The validators' view of the file opened is that of its bytes.
    require(PadXml::of(file) == PadXml::fromBytes(document));

    QString path;
    if (choice < 128) {
        const PadXmlElement &element = file.elements()[choice % file.elements().size()];
        path = element.path;
    } else {
        path = fieldPath(choice);
    }
    const QList<PadXmlElement> before = file.elements();
    const qsizetype index = file.find(path);
    try {
        file.setValue(path, value);
    } catch (const KivroError &) {
        require(file.bytes() == document && file.elements() == before);
        return 0;
    }
    const PadXmlFile fresh = PadXmlFile::read(file.bytes());
    require(fresh.elements() == file.elements());
    require(PadXml::of(file) == PadXml::fromBytes(file.bytes()));
    const QString wanted = readBack(value);
    require(fresh.value(path) == wanted || (wanted.isEmpty() && index < 0 && fresh.value(path).isNull()));
    if (index < 0) {
        require(fresh.elements().size() >= before.size());
    } else {
        require(fresh.elements().size() == before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            require(i == index || fresh.elements()[i].value == before[i].value);
    }
    const QByteArray written = file.bytes();
    file.setValue(path, value);
    require(file.bytes() == written);
    return 0;
}
