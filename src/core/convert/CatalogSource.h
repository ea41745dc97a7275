#pragma once

#include "core/convert/LicenseKinds.h"
#include "core/xml/PadXml.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// One description language of a document, as the catalogs take it.
struct CatalogText {
    QString language;         ///< the block's name: "English", "German"
    QString tag;              ///< its BCP-47 tag: "en", "de"
    QString summary;          ///< Char_Desc_80, else Char_Desc_45, on one line
    QString summaryField;     ///< the element it comes from, empty with no summary
    QString description;      ///< Char_Desc_2000, else Char_Desc_450, else Char_Desc_250
    QString descriptionField; ///< the element it comes from, empty with no description
    QStringList keywords;     ///< Keywords split at commas (at spaces when it has none), each once
};

/// A file of a catalog, named in the folder the catalog's files go to.
struct CatalogFile {
    QString name;
    QByteArray bytes;
};

/// What an export to a catalog writes, and what it could not say as the PAD says it.
struct CatalogResult {
    QList<CatalogFile> files;
    QStringList notes; ///< French, one line per value the catalog cannot hold or had to change
};

/// The PAD document a catalog is written from, whatever its version: the
/// validators' view (PadXml) of the one reading of its bytes.
class CatalogSource {
public:
    /// A PAD XML document's bytes. Throws KivroError for bytes PadXmlFile refuses.
    static CatalogSource read(const QByteArray &bytes);
    explicit CatalogSource(PadXml pad) : m_pad(std::move(pad)) {}

    /// The trimmed text of the element at `path` under the root ("Program_Info/Program_Name"); empty when none.
    QString value(QStringView path) const;
    /// The English descriptions first, then each other language that has a
    /// tag and some text. A language without a tag is named in `notes`.
    QList<CatalogText> texts(QStringList &notes) const;
    /// Program_Release_Year, _Month and _Day; a date that is not one is named in `notes`.
    std::optional<QDate> releaseDate(QStringList &notes) const;
    /// Program_Type and EULA, as catalogs name the licence.
    CatalogLicense license() const;
    /// The address at `path` when it is http or https; another one is named in `notes` for `catalog`.
    QString webAddress(QStringView path, const QString &catalog, QStringList &notes) const;

    /// Up to `max` characters of a field's value; a longer one is cut and named in `notes`.
    static QString limited(const QString &field, const QString &value, qsizetype max, const QString &catalog,
                           QStringList &notes);
    /// A value as a message quotes it: « value », or "vide".
    static QString quoted(const QString &value);
    /// The words of a value on one line, each run of white space one space.
    static QString oneLine(const QString &value);

private:
    PadXml m_pad;
};
