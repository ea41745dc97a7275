#include "core/settings/PickLists.h"

#include "core/text/TextFile.h"

namespace {

const PickListDef kLists[] = {
    {"ComboBox1", "[TYPE]", "Les types de logiciels", "Type"},
    {"ComboBox2", "[MAJ]", "Les mises à jours", "Maj"},
    {"ComboBox3", "[DEVISE]", "Les devises", "Devise"},
    {"ComboBox4", "[INSTALL]", "Les installations", "Installation"},
    {"ComboBox5", "[CATEGORIES]", "Les catégories", "Catégorie"},
    {"CheckListBox1", "[LANGUES]", "Les langues", "Langue"},
};

constexpr char kEndOfFile = 26;

} // namespace

namespace PickLists {

std::span<const PickListDef> lists() { return kLists; }

const PickListDef *find(const char *control)
{
    for (const PickListDef &list : kLists) {
        if (qstrcmp(list.control, control) == 0)
            return &list;
    }
    return nullptr;
}

QString fileName() { return QStringLiteral("Kivro.cbx"); }

QStringList format(const QList<QStringList> &items)
{
    QStringList lines;
    for (qsizetype i = 0; i < qsizetype(std::size(kLists)); ++i) {
        lines.append(QString::fromUtf8(kLists[i].marker));
        if (i < items.size())
            lines.append(items.at(i));
    }
    return lines;
}

std::optional<QList<QStringList>> parse(const QByteArray &bytes)
{
    // Decoded first: in a UTF-16 file the byte 26 may be half of a letter ("К").
    QString text = TextFile::decode(bytes);
    if (const qsizetype end = text.indexOf(QChar(kEndOfFile)); end >= 0)
        text.truncate(end);

    QList<QStringList> items(qsizetype(std::size(kLists)));
    qsizetype current = -1; // lines before the first marker are dropped
    bool marked = false;
    for (const QString &line : TextFile::splitLines(text)) {
        qsizetype marker = -1;
        for (qsizetype i = 0; i < items.size() && marker < 0; ++i) {
            if (line == QLatin1String(kLists[i].marker))
                marker = i;
        }
        if (marker >= 0)
            current = marker;
        else if (current >= 0)
            items[current].append(line);
        marked = marked || marker >= 0;
    }
    // Without a single marker the file is not ours to read, nor to write over.
    if (!marked && !bytes.isEmpty())
        return std::nullopt;
    return items;
}

} // namespace PickLists
