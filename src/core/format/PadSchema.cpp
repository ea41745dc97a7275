#include "core/format/PadSchema.h"
#include "core/format/NameIndex.h"

#include "core/format/PadFormat.h"
#include "core/format/PadSchemaTable.h"
#include "core/format/PadValueLists.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace PadSchema {
namespace {

using PadSchemaTable::Block;

constexpr QLatin1StringView kRoot("XML_DIZ_INFO");
// The default language block of a description field named without one.
constexpr QLatin1StringView kFirstLanguage("English");
constexpr size_t kFamilies = 3;

/// The family's place in the per-family arrays, and its bit in the table's rows.
size_t slot(Family family) { return family == Family::V1 ? 0 : family == Family::V2 ? 1 : 2; }
unsigned bit(size_t slot) { return 1u << slot; }

/// The file's own family first, then the newer ones, then the older.
constexpr std::array<std::array<Family, kFamilies>, kFamilies> kSearchOrder{{
    {Family::V1, Family::V2, Family::V4},
    {Family::V2, Family::V4, Family::V1},
    {Family::V4, Family::V2, Family::V1},
}};

std::u16string_view key(QStringView text) { return {text.utf16(), size_t(text.size())}; }

/// The name folded for comparison into `out`: lower case, without the
/// separators that misspellings drop or add.
void fold(QStringView name, QString &out)
{
    out.clear();
    for (const QChar c : name) {
        if (c != u'_' && c != u'-' && c != u' ')
            out += c.toLower();
    }
}

/// A row of the table made ready: its parent's names and its children apart.
struct Row {
    unsigned families = 0;
    QStringList parent; ///< from the root; "*" for any language block
    QStringList names;
    std::vector<Origin> origins;
    bool languageBlocks = false; ///< its children are every language's block, not English's alone
};

/// The format's language names, English first: they name the language
/// blocks. Read from the vocabulary only when a block other than English's
/// is asked for: most lookups need none.
struct Languages {
    QStringList names;
    std::unordered_set<std::u16string_view> set; // views of names

    Languages()
    {
        // Both descriptions' lists ("Tegulu" in 3.x, "Telugu" in 4.0), by
        // version: the lists by family ask the schema.
        names.append(kFirstLanguage);
        for (const PadVersion version : {PadVersion::V3, PadVersion::V4}) {
            for (const QString &language : PadValueLists::values(ValueList::Language, version)) {
                if (!names.contains(language))
                    names.append(language);
            }
        }
        for (const QString &name : std::as_const(names))
            set.insert(key(name));
    }
};

const Languages &languages()
{
    // Never destroyed: a program at its end need not take it apart.
    static const Languages *const all = new Languages;
    return *all;
}

bool isLanguage(QStringView name) { return name == kFirstLanguage || languages().set.count(key(name)); }

/// One element at one concrete path, as each family makes of it.
struct Node {
    std::array<std::optional<Origin>, kFamilies> origin; ///< as a child of its block's rows
    std::array<std::optional<Origin>, kFamilies> known;  ///< the same, none for a block the family gives no children
    std::array<QStringList, kFamilies> children;         ///< its children, when a block
    std::array<const FormatField *, kFamilies> field{};
    const Node *parent = nullptr;
    bool block = false;
};

/// Where the one node of every language block stands: "*" for the language.
constexpr std::u16string_view kAnyLanguage = u"XML_DIZ_INFO/Program_Descriptions/*";

/// The table made into a hash from every path to its node, once for the
/// program's life: a lookup costs one hash of the path whatever the table's
/// size. The language blocks share one node, under kAnyLanguage.
struct Index {
    std::vector<Row> rows;
    std::deque<QString> paths; // the keys of nodes
    std::unordered_map<std::u16string_view, Node> nodes;
    const Node *descriptions = nullptr; ///< the block of the language blocks
    const Node *anyLanguage = nullptr;  ///< every language's block

    Index();
    Node &node(const QString &path);
    const Node *findExact(std::u16string_view path) const
    {
        const auto it = nodes.find(path);
        return it == nodes.end() ? nullptr : &it->second;
    }
    const Node *find(QStringView path) const;
};

const Node *Index::find(QStringView path) const
{
    const std::u16string_view blocks = kAnyLanguage.substr(0, kAnyLanguage.size() - 1);
    if (!key(path).starts_with(blocks))
        return findExact(key(path));
    // A language block, or a field of one: the shared node, with the language checked.
    const QStringView rest = path.sliced(qsizetype(blocks.size()));
    const qsizetype slash = rest.indexOf(u'/');
    if (!isLanguage(slash < 0 ? rest : rest.first(slash)))
        return nullptr;
    const QStringView tail = slash < 0 ? QStringView() : rest.sliced(slash);
    std::array<char16_t, 64> shared;
    if (kAnyLanguage.size() + size_t(tail.size()) > shared.size())
        return nullptr; // longer than any field's path
    const auto end = std::copy(kAnyLanguage.begin(), kAnyLanguage.end(), shared.begin());
    std::copy(tail.utf16(), tail.utf16() + tail.size(), end);
    return findExact({shared.data(), kAnyLanguage.size() + size_t(tail.size())});
}

Row ready(const Block &block)
{
    Row row;
    row.families = block.families;
    for (const QLatin1StringView name : QLatin1StringView(block.parent).tokenize(QLatin1Char('/')))
        row.parent.append(name);
    for (const QLatin1StringView child :
         QLatin1StringView(block.children).tokenize(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool legacy = child.startsWith(QLatin1Char('~'));
        const bool extension = child.startsWith(QLatin1Char('+'));
        row.names.append(legacy || extension ? child.sliced(1) : child);
        row.origins.push_back(legacy ? Origin::Legacy : extension ? Origin::Extension : block.origin);
    }
    row.languageBlocks = QLatin1StringView(block.parent) == QLatin1StringView(PadSchemaTable::kLanguageBlocks);
    return row;
}

Node &Index::node(const QString &path)
{
    if (const auto it = nodes.find(key(path)); it != nodes.end())
        return it->second;
    paths.push_back(path);
    return nodes[key(paths.back())];
}

Index::Index()
{
    const std::span<const Block> blocks = PadSchemaTable::blocks();
    rows.reserve(blocks.size());
    for (const Block &block : blocks)
        rows.push_back(ready(block));
    nodes.reserve(512);
    Node &root = node(kRoot);
    root.origin.fill(Origin::Standard);
    const QString anyLanguagePath = QString::fromUtf16(kAnyLanguage.data(), qsizetype(kAnyLanguage.size()));
    descriptions = &node(QString::fromLatin1(PadSchemaTable::kLanguageBlocks));
    anyLanguage = &node(anyLanguagePath);
    for (const Row &row : rows) {
        const QString parentPath = row.parent.join(u'/');
        Node &parent = node(parentPath);
        parent.block = true;
        for (size_t f = 0; f < kFamilies; ++f) {
            if (!(row.families & bit(f)))
                continue;
            // Shared, not copied, when the row is the block's first.
            parent.children[f] = parent.children[f].isEmpty() ? row.names : parent.children[f] + row.names;
        }
        // Every language's block is the one under kAnyLanguage.
        for (size_t i = 0; i < size_t(row.names.size()); ++i) {
            Node &child = node(row.languageBlocks ? anyLanguagePath : parentPath + u'/' + row.names[qsizetype(i)]);
            for (size_t f = 0; f < kFamilies; ++f) {
                if ((row.families & bit(f)) && !child.origin[f])
                    child.origin[f] = row.origins[i];
            }
        }
    }
    // The format's rows by path, to give each element its own.
    std::unordered_map<std::u16string_view, std::array<const FormatField *, 2>> formatRows;
    std::deque<QString> formatPaths;
    for (const FormatField &field : PadFormat::fields()) {
        auto &row = formatRows[key(formatPaths.emplace_back(QString::fromLatin1(field.path)))];
        for (const PadVersion version : {PadVersion::V3, PadVersion::V4}) {
            if ((field.versions & int(version)) && !row[version == PadVersion::V4])
                row[version == PadVersion::V4] = &field;
        }
    }
    for (const QString &path : paths) {
        Node &each = nodes[key(path)];
        const qsizetype slash = path.lastIndexOf(u'/');
        each.parent = slash < 0 ? nullptr : findExact(key(QStringView(path).first(slash)));
        // Blocks have no expression; a language block's fields have English's.
        const QString english =
            each.block || !each.parent ? QString() : PadFormat::englishPath(QStringView(path).sliced(kRoot.size() + 1));
        for (size_t f = 0; f < kFamilies; ++f) {
            if (each.origin[f] && (!each.block || !each.children[f].isEmpty()))
                each.known[f] = each.origin[f];
            const auto row = each.known[f] ? formatRows.find(key(english)) : formatRows.end();
            if (row != formatRows.end())
                each.field[f] = row->second[f == 2];
        }
    }
}

const Index &index()
{
    // Never destroyed: a program at its end need not take it apart.
    static const Index *const built = new Index;
    return *built;
}

/// The row's path for a query whose leading names (all but the element's
/// own) must end the row's parent; a "*" takes the query's name when
/// `anyName` allows and it names a language, or the first language.
QString placed(const Row &row, const QList<QStringView> &query, bool anyName)
{
    QStringList parent = row.parent;
    const qsizetype given = query.size() - 1;
    if (given > parent.size())
        return {};
    for (qsizetype i = 0; i < given; ++i) {
        QString &name = parent[parent.size() - given + i];
        if (name == u'*' && anyName && isLanguage(query[i]))
            name = query[i].toString();
        else if (name != query[i])
            return {};
    }
    parent.replaceInStrings(QStringLiteral("*"), kFirstLanguage);
    QString path = parent.join(u'/');
    path += u'/';
    path += query.last();
    return path;
}

} // namespace

Family family(QStringView version)
{
    const QStringView trimmed = version.trimmed();
    // The format's own expression reads "115" as 1.15: without a dot, the first digit is the major.
    const QStringView major = trimmed.contains(u'.') ? trimmed.first(trimmed.indexOf(u'.'))
                                                     : trimmed.first(std::min<qsizetype>(1, trimmed.size()));
    bool ok = false;
    const int number = major.toInt(&ok);
    if (!ok || number < 1)
        return Family::V2;
    return number == 1 ? Family::V1 : number < 4 ? Family::V2 : Family::V4;
}

QString familyName(Family family)
{
    switch (family) {
    case Family::V1:
        return QStringLiteral("1.x");
    case Family::V2:
        return QStringLiteral("3.x");
    case Family::V4:
        break;
    }
    return QStringLiteral("4.0");
}

QStringList siblings(QStringView path, Family family)
{
    const Node *node = index().find(path);
    if (!node || !node->parent)
        return {};
    if (node == index().anyLanguage)
        return languages().names;
    for (const Family each : kSearchOrder[slot(family)]) {
        if (node->origin[slot(each)])
            return node->parent->children[slot(each)];
    }
    return {};
}

QString canonicalPath(QStringView query, Family family)
{
    if (query == kRoot || query.startsWith(QLatin1StringView("XML_DIZ_INFO/")))
        return query.toString();
    const QList<QStringView> names = query.tokenize(u'/', Qt::SkipEmptyParts).toContainer();
    if (names.isEmpty())
        return {};
    // A block named in full before a language block ("Press_Release/Keywords").
    for (const bool anyName : {false, true}) {
        for (const Family each : kSearchOrder[slot(family)]) {
            for (const Row &row : index().rows) {
                if (!(row.families & bit(slot(each))) ||
                    !(row.names.contains(names.last()) || (row.languageBlocks && isLanguage(names.last()))))
                    continue;
                if (QString path = placed(row, names, anyName); !path.isEmpty())
                    return path;
            }
        }
    }
    return {};
}

bool isBlock(QStringView path)
{
    const Node *node = index().find(path);
    return node && node->block;
}

std::optional<Origin> originOf(QStringView path, Family family)
{
    const Node *node = index().find(path);
    return node ? node->known[slot(family)] : std::nullopt;
}

bool inFamily(QStringView path, Family family) { return originOf(path, family).has_value(); }

bool isKnown(QStringView path)
{
    const Node *node = index().find(path);
    return node &&
           std::any_of(node->known.begin(), node->known.end(), [](const auto &origin) { return origin.has_value(); });
}

Presence presence(QStringView path)
{
    const Node *node = index().find(path);
    if (!node)
        return {};
    return {node->known[slot(Family::V1)].has_value(), node->known[slot(Family::V2)].has_value(),
            node->known[slot(Family::V4)].has_value(), node->block};
}

bool canAdd(QStringView path, Family family)
{
    const std::optional<Origin> origin = originOf(path, family);
    return origin && *origin != Origin::Legacy;
}

const FormatField *expression(QStringView path, Family family)
{
    const Node *node = index().find(path);
    return node ? node->field[slot(family)] : nullptr;
}

QString nearestName(QStringView path, Family family)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const Node *parent = slash < 0 ? nullptr : index().find(path.first(slash));
    if (!parent)
        return {};
    QString name;
    fold(path.sliced(slash + 1), name);
    const QStringList &children = parent == index().descriptions ? languages().names : parent->children[slot(family)];
    QString child;
    std::vector<int> row;
    qsizetype best = -1;
    int bestDistance = 0;
    for (qsizetype i = 0; i < children.size(); ++i) {
        fold(children[i], child);
        const int distance = editDistance(name, child, row);
        // A slip of a letter or two, more in a long name; the first of equals wins.
        const int allowed = std::max<int>(1, int(children[i].size()) / 5);
        if (distance <= allowed && (best < 0 || distance < bestDistance)) {
            best = i;
            bestDistance = distance;
        }
    }
    return best < 0 ? QString() : children[best];
}

} // namespace PadSchema
