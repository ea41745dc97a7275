// The sheet's description blocks of the languages beyond French and English.
#include "core/document/SheetModel.h"

#include "core/text/TextFile.h"

#include <algorithm>

void SheetModel::setOtherDescriptions(const QList<DescriptionBlock> &blocks)
{
    if (blocks == m_otherDescriptions)
        return;
    const bool sameLanguages =
        blocks.size() == m_otherDescriptions.size() &&
        std::equal(blocks.begin(), blocks.end(), m_otherDescriptions.begin(),
                   [](const DescriptionBlock &a, const DescriptionBlock &b) { return a.language == b.language; });
    if (!sameLanguages) {
        m_otherDescriptions = blocks;
        programChanged = true;
        emit languagesChanged();
        return;
    }
    for (qsizetype block = 0; block < blocks.size(); ++block) {
        for (int field = 0; field < DescriptionLanguages::kFieldCount; ++field)
            setDescriptionText(block, field, blocks[block].texts[field]);
    }
}

void SheetModel::setDescriptionText(qsizetype block, int field, const QString &text)
{
    QString normal = DescriptionLanguages::isMemo(field) ? TextFile::lfBreaks(text) : text;
    QString &value = m_otherDescriptions[block].texts[field];
    if (value == normal)
        return;
    value = std::move(normal);
    programChanged = true;
    emit descriptionChanged(block, field);
}

void SheetModel::addLanguage(const QString &language, const QStringList &copy)
{
    if (!descriptionTexts(language).isEmpty())
        return;
    DescriptionBlock block{language};
    if (copy.size() == DescriptionLanguages::kFieldCount)
        block.texts = copy;
    m_otherDescriptions.append(block);
    programChanged = true;
    emit languagesChanged();
}

void SheetModel::removeLanguage(qsizetype block)
{
    m_otherDescriptions.removeAt(block);
    programChanged = true;
    emit languagesChanged();
}

QStringList SheetModel::descriptionTexts(const QString &language) const
{
    if (language == u"French" || language == u"English") {
        QStringList texts;
        for (int field = 0; field < DescriptionLanguages::kFieldCount; ++field) {
            const FieldDef &def = *FieldTable::findElement(QString(DescriptionLanguages::fieldName(field)), language);
            texts << (def.kind == FieldKind::Memo ? memoText(def) : text(def));
        }
        return texts;
    }
    for (const DescriptionBlock &block : m_otherDescriptions) {
        if (block.language == language)
            return block.texts;
    }
    return {};
}
