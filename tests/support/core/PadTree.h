#pragma once

// A PAD XML document as a tree of elements, read the way the format's
// validators read one: an element's value is its own character data,
// trimmed when it closes; a path takes the first child of each name. The
// tests build documents with it and use it as the format's reading.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <memory>
#include <vector>

class PadTree {
public:
    struct Node {
        QString name;
        QString value;
        std::vector<std::unique_ptr<Node>> children;

        Node *child(const QString &childName) const
        {
            for (const auto &each : children) {
                if (each->name == childName)
                    return each.get();
            }
            return nullptr;
        }
    };

    /// A document holding only its root.
    explicit PadTree(const QString &rootName = QStringLiteral("XML_DIZ_INFO")) { m_root.name = rootName; }

    /// The bytes read as the validators' parser reads them; nullptr when they are not well-formed.
    static std::unique_ptr<PadTree> parse(const QByteArray &bytes)
    {
        auto tree = std::make_unique<PadTree>(QString());
        QXmlStreamReader reader(bytes);
        std::vector<Node *> open;
        Node document;
        open.push_back(&document);
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
                auto node = std::make_unique<Node>();
                node->name = reader.name().toString();
                Node *raw = node.get();
                open.back()->children.push_back(std::move(node));
                open.push_back(raw);
                break;
            }
            case QXmlStreamReader::Characters:
                open.back()->value += reader.text();
                break;
            case QXmlStreamReader::EndElement:
                open.back()->value = trimmed(open.back()->value);
                open.pop_back();
                break;
            default:
                break;
            }
        }
        if (reader.hasError() || document.children.empty())
            return nullptr;
        tree->m_root = std::move(*document.children.front());
        return tree;
    }

    /// The text with every "&" that begins no XML reference written "&amp;".
    static QByteArray withAmpersandsEscaped(const QByteArray &bytes)
    {
        static const QRegularExpression bare(QStringLiteral("&(?!#[0-9]+;|#x[0-9a-fA-F]+;|lt;|gt;|amp;|apos;|quot;)"));
        return QString::fromLatin1(bytes).replace(bare, QStringLiteral("&amp;")).toLatin1();
    }

    const Node &root() const { return m_root; }

    /// The element at `path` under the root, the first of its name at each step; nullptr when there is none.
    const Node *find(const QString &path) const
    {
        const Node *node = &m_root;
        for (const QString &step : path.split(u'/')) {
            node = node->child(step);
            if (!node)
                return nullptr;
        }
        return node;
    }

    /// The value a validator reads at `path`: empty when the element is absent.
    QString value(const QString &path) const
    {
        const Node *node = find(path);
        return node ? node->value : QString();
    }

    /// Sets the value at `path`, making the elements it lacks.
    void set(const QString &path, const QString &text)
    {
        Node *node = &m_root;
        for (const QString &step : path.split(u'/')) {
            Node *next = node->child(step);
            if (!next) {
                node->children.push_back(std::make_unique<Node>());
                next = node->children.back().get();
                next->name = step;
            }
            node = next;
        }
        node->value = text;
    }

    /// Takes the element at `path` out of the document.
    void remove(const QString &path)
    {
        const qsizetype slash = path.lastIndexOf(u'/');
        auto *parent = const_cast<Node *>(slash < 0 ? &m_root : find(path.left(slash)));
        if (!parent)
            return;
        auto &children = parent->children;
        const QString name = path.mid(slash + 1);
        const auto it = std::find_if(children.begin(), children.end(),
                                     [&](const std::unique_ptr<Node> &child) { return child->name == name; });
        if (it != children.end())
            children.erase(it);
    }

    /// The document in UTF-8, declaration first, an element a line.
    QByteArray toXml() const
    {
        QByteArray bytes;
        QXmlStreamWriter writer(&bytes);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        write(writer, m_root);
        writer.writeEndDocument();
        return bytes;
    }

    /// Trimmed as the validators trim: spaces, tabs, line ends, NUL and vertical tab.
    static QString trimmed(const QString &text)
    {
        static const QRegularExpression ends(QStringLiteral("^[ \\t\\n\\r\\x{0}\\x{b}]+|[ \\t\\n\\r\\x{0}\\x{b}]+$"));
        return QString(text).remove(ends);
    }

private:
    static void write(QXmlStreamWriter &writer, const Node &node)
    {
        writer.writeStartElement(node.name);
        // An element holding text is written on one line: its children too.
        if (!node.value.isEmpty())
            writer.writeCharacters(node.value);
        for (const auto &child : node.children)
            write(writer, *child);
        writer.writeEndElement();
    }

    Node m_root;
};
