// The description blocks of the languages beyond French and English, as the literal tags hold them.
#include "core/format/DescriptionBlock.h"
#include "core/format/PadDocument.h"
#include "core/legacy/EntityCodec.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadText.h"
#include "core/text/TextFile.h"

#include <vector>

namespace Pad {

void readOtherDescriptions(PadDocument &document, const TagIndex &text)
{
    document.otherDescriptions.clear();
    qsizetype from = 0;
    qsizetype to = TagIndex::npos;
    if (text.find(u"<Program_Descriptions>", 0, TagIndex::npos, &from) < 0)
        return;
    if (const qsizetype end = text.find(u"</Program_Descriptions>", from); end >= 0)
        to = end;
    // Every language the format names whose block stands there, in the text's order: one pass over the block.
    const QStringView all = text.text();
    const qsizetype stop = std::min(to, all.size());
    QStringList found;
    for (qsizetype lt = all.indexOf(u'<', from); lt >= 0 && lt < stop; lt = all.indexOf(u'<', lt + 1)) {
        qsizetype end = lt + 1;
        while (end < stop && all[end] != u'>' && all[end] != u' ' && all[end] != u'/' && all[end] != u'<')
            ++end;
        const QStringView name = all.sliced(lt + 1, end - lt - 1);
        if (end < stop && all[end] == u'>' && !name.isEmpty() && name[0].isUpper() && name != u"English" &&
            name != u"French" && DescriptionLanguages::isLanguage(name) && !found.contains(name))
            found << name.toString();
    }
    static const std::vector<QString> tags = [] {
        std::vector<QString> made;
        for (int field = 0; field < DescriptionLanguages::kFieldCount; ++field)
            made.push_back(u'<' + DescriptionLanguages::fieldName(field) + u'>');
        return made;
    }();
    for (const QString &language : std::as_const(found)) {
        DescriptionBlock block{language};
        // The block's span once, then each text inside it, as Contenu reads it.
        qsizetype inside = 0;
        text.find(u'<' + language + u'>', from, to, &inside);
        const qsizetype blockEnd = std::min(to, text.find(QLatin1StringView("</") + language + u'>', inside));
        const qsizetype end = blockEnd < 0 ? to : blockEnd;
        for (int field = 0; field < DescriptionLanguages::kFieldCount; ++field) {
            qsizetype valueStart = 0;
            if (text.find(tags[size_t(field)], inside, end, &valueStart) < 0)
                continue;
            const qsizetype close = text.closing(valueStart, end);
            if (close < 0)
                continue;
            const QStringView raw = trimmedView(all.sliced(valueStart, close - valueStart));
            const bool encoded = raw.contains(u'&');
            if (!DescriptionLanguages::isMemo(field)) {
                block.texts[field] = encoded ? DecodeEntites(PadText::withCrLf(raw)) : PadText::withCrLf(raw);
            } else if (!raw.isEmpty()) {
                // Formatted straight from the text, as the sheet's own memos are.
                block.texts[field] = (encoded ? PadText::formatedText(DecodeEntites(PadText::withCrLf(raw)))
                                              : PadText::formatedText(raw))
                                         .chopped(1);
            }
        }
        document.otherDescriptions.append(block);
    }
}

} // namespace Pad
