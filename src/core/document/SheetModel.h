#pragma once

#include "core/format/FieldTable.h"
#include "core/format/PadDocument.h"
#include "core/xml/PadXmlFile.h"

#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

/// The program sheet's live values: every field of the field table as its
/// control shows it, the choices of the pick lists, whether each part
/// (program, publisher) changed since it was last saved or replaced, and,
/// when the document is a PAD XML file, that file byte for byte.
///
/// It is the one copy of the data. The window's pages are views of it, bound
/// when first shown; files, imports and the command line read into it and
/// write from it through document() and show(). A value set to what it holds
/// changes nothing and says nothing. Any other change emits valueChanged();
/// one of a field that goes into a file also marks its part changed, then
/// emits edited().
class SheetModel : public QObject {
    Q_OBJECT
public:
    /// The sheet as created: the field table's texts and lists, nothing
    /// ticked, no expiry criterion, no part changed.
    explicit SheetModel(QObject *parent = nullptr);

    /// The text of an edit or a combo.
    const QString &text(const FieldDef &field) const { return m_values.at(row(field)); }
    void setText(const FieldDef &field, const QString &text);

    /// A memo's text as the box holds it: LF between lines, a final LF an
    /// empty last line. Set, CR LF and CR become LF.
    const QString &memoText(const FieldDef &field) const { return m_values.at(row(field)); }
    void setMemoText(const FieldDef &field, const QString &text);
    /// The field's value as the document written holds it (PadDocument::plainValue).
    QString plainValue(const FieldDef &field) const;
    /// A memo's length as its counter shows it: each line break counts two.
    qsizetype countedLength(const FieldDef &memo) const;

    bool isChecked(const FieldDef &field) const { return m_checks.at(row(field)); }
    void setChecked(const FieldDef &field, bool checked);

    /// The languages' list with its ticks; only the ticks go into a file.
    const QList<LanguageItem> &languages() const { return m_languages; }
    /// Replaces the list; it marks the program part changed when the ticked
    /// languages change, not for a choice added or removed unticked.
    void setLanguages(const QList<LanguageItem> &languages);
    void setLanguageTicked(qsizetype index, bool ticked);

    /// The blocks of the languages beyond French and English, in order.
    const QList<DescriptionBlock> &otherDescriptions() const { return m_otherDescriptions; }
    /// Sets one text of a block (its place in DescriptionLanguages); marks the program part changed.
    void setDescriptionText(qsizetype block, int field, const QString &text);
    /// Adds a language's block after the others, empty or with the texts of
    /// `copy`; marks the program part changed. Nothing for a language the
    /// document has (French and English are always there).
    void addLanguage(const QString &language, const QStringList &copy = {});
    /// Takes a block out, with its texts; marks the program part changed.
    void removeLanguage(qsizetype block);
    /// The texts of a language's block, French and English included; empty when there is none.
    QStringList descriptionTexts(const QString &language) const;

    /// The expiry criterion's index, -1 for none; an index without a choice selects none.
    int criterion() const { return m_criterion; }
    void setCriterion(int index);

    /// The choices of a combo, or the languages' texts.
    QStringList items(const FieldDef &field) const;
    /// The pick lists as read from their file: a combo's text is emptied,
    /// the languages come unticked.
    void setItems(const FieldDef &field, const QStringList &items);
    /// A combo's choices as the list editor leaves them; its text stays.
    void setChoices(const FieldDef &field, const QStringList &items);

    /// Every field's value, as the PAD writer and the files take them.
    PadDocument document() const;
    /// Sets every field (the Source page excepted) from `document`.
    void show(const PadDocument &document);
    /// Reads the lines of a PAD document into the fields, as an import does:
    /// its encoding, then every section over the values the sheet holds;
    /// `lines` are cut to the extension text, as the sheet keeps them.
    void importLines(QStringList &lines);
    /// Reads the lines of a part's file (.pml or .cml) into that part's
    /// fields; a program file's lines are cut to its extension text.
    void readPart(SheetPart part, QStringList &lines);
    /// The lines of a part's file, as saving writes them.
    QStringList partLines(SheetPart part) const;

    /// Whether the part changed since it was saved or replaced. The sheet
    /// holds these flags under their own names (`ProgModifie`, `SocModifie`).
    bool programChanged = false;
    bool publisherChanged = false;
    bool &changed(SheetPart part) { return part == SheetPart::Program ? programChanged : publisherChanged; }

    /// `Codage`: the declaration's encoding with its quotes, "\"Windows-1252\"".
    QString codage;

    // A PAD XML file as the document: the fields show it, and saving writes
    // the changed ones back into it, everything else kept as it is.
    /// The file as read, or as the Source page or the last save left it;
    /// nullptr when the document is a .pml/.cml pair.
    const PadXmlFile *padFile() const { return m_padFile ? &m_padFile->file : nullptr; }
    /// Where the file is; empty when there is none.
    QString padFilePath() const { return m_padFile ? m_padFile->path : QString(); }
    /// Makes the file at `path` the document: its fields are shown, no part is changed.
    void openPadFile(const QString &path, PadXmlFile file);
    /// The file with every field changed since it was read written into it:
    /// what saving writes. Throws KivroError for a change it cannot take.
    PadXmlFile writtenPadFile() const;
    /// The file saving wrote at `path` is the document as read; no part is changed.
    void padFileSaved(const QString &path, PadXmlFile written);
    /// The file's text edited on the Source page: its fields are shown, and
    /// the program part is changed, whether or not a field took the edit.
    void editPadFile(PadXmlFile edited);
    /// The document is no PAD XML file any more; the values stay.
    void closePadFile();

    // The file's elements no field shows, changed in the file itself.
    /// Gives the element at `index` of padFile()->elements() the value. Throws KivroError as PadXmlFile::setValue.
    void setElementValue(qsizetype index, const QString &value);
    /// Adds the element at `path` (from the root), where the format puts it. Throws KivroError as PadXmlFile::add.
    void addElement(const QString &path, const QString &value = {});
    /// Takes the element at `index` out, with what it holds.
    void removeElement(qsizetype index);

    /// The lines a memo whose text is `text` gives: a final empty line does not count.
    static QStringList linesOf(const QString &text);

signals:
    /// The field's value changed, whoever changed it.
    void valueChanged(const FieldDef &field);
    /// A change of the field marked its part changed (it followed valueChanged()).
    void edited(const FieldDef &field);
    /// The choices of a combo changed.
    void itemsChanged(const FieldDef &field);
    /// A language's block was added or removed, or the blocks replaced.
    void languagesChanged();
    /// One text of a language's block changed, whoever changed it.
    void descriptionChanged(qsizetype block, int field);
    /// The PAD XML file's elements changed: another file, a save, an element added or taken out.
    void padFileChanged();
    /// The value of the element at this index of padFile()->elements() changed.
    void elementValueChanged(qsizetype index);

private:
    static qsizetype row(const FieldDef &field) { return FieldTable::indexOf(field); }
    /// Marks the field's part changed, then tells the views.
    void report(const FieldDef &field, bool marks = true);
    void setOtherDescriptions(const QList<DescriptionBlock> &blocks);
    static QStringList ticked(const QList<LanguageItem> &languages);
    /// Shows the file's fields and makes it the document, as read.
    void takePadFile(const QString &path, PadXmlFile file);

    // One slot per row of the field table: texts of edits, combos and memos; ticks; choices.
    QList<QString> m_values;
    std::vector<bool> m_checks;
    std::vector<QStringList> m_items;
    QList<LanguageItem> m_languages;
    QList<DescriptionBlock> m_otherDescriptions;
    int m_criterion = -1;
    qsizetype m_criterionChoices = 0;

    struct OpenPadFile {
        QString path;
        PadXmlFile file;
        /// The fields as the file shows them: a field whose value still equals
        /// this is not written, so the file keeps its own spelling of it.
        PadDocument read;
    };
    std::optional<OpenPadFile> m_padFile;
};
