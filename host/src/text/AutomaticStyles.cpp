/*
 * Works out which character styles a paragraph's word, digit and line rules put on its text.
 * GetRunAt reads the rules through ReadRules, finds the paragraph's bounds and has ApplyRules cut
 * the paragraph into runs. The latest result is kept per thread, so more questions about that
 * paragraph at the same revision cost only a search.
 */
#include "host/text/AutomaticStyles.h"

#include <algorithm>

#include "attribute/AttributeTable.h"
#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/core/UnicodeClass.h"
#include "host/text/IComposeScanner.h"
#include "host/text/ITextStrand.h"

namespace standin {
namespace {

struct StyleRules {
    std::vector<UID> words;
    std::vector<UID> digits;
    std::vector<UID> lines;

    bool IsEmpty() const { return words.empty() && digits.empty() && lines.empty(); }
};

StyleRules ReadRules(const IComposeScanner& scanner, TextIndex position) {
    const auto read = [&](ClassID attribute) {
        const AttributeValue value = scanner.GetAttributeAt(position, attribute);
        // An attribute that holds no list of styles counts as an empty rule.
        const auto* styles = std::get_if<std::vector<UID>>(&value);
        return styles ? *styles : std::vector<UID>();
    };
    return {read(kTextAttrWordStylesBoss), read(kTextAttrDigitStylesBoss), read(kTextAttrLineStylesBoss)};
}

RangeData ParagraphAround(StoryText text, TextIndex position) {
    // A return belongs to the paragraph it closes. In "ab\rcd\r", position 4 gives {3, 6} and
    // position 2, the first return, gives {0, 3}.
    RangeData paragraph{position, position + 1};
    while (paragraph.start > 0 && text[paragraph.start - 1] != kTextChar_CR) --paragraph.start;
    while (paragraph.end < text.Length() && text[paragraph.end - 1] != kTextChar_CR) ++paragraph.end;
    return paragraph;
}

// With word styles W1 and W2 and digit style D, "ab 1" gives {0, 2} with W1, {2, 3} with none and
// {3, 4} with D and W2. Words or lines beyond the end of their list get no style from it.
std::vector<AutomaticStyleRun> ApplyRules(const StyleRules& rules, StoryText text, RangeData paragraph) {
    std::vector<AutomaticStyleRun> runs;
    std::vector<UID> styles;
    size_t word = 0;
    size_t line = 0;
    for (TextIndex position = paragraph.start; position < paragraph.end; ++position) {
        const UTF32TextChar c = text[position];
        const bool isInWord = !UnicodeClass::IsWhiteSpace(c);
        styles.clear();
        if (UnicodeClass::IsRomanDigit(c)) styles = rules.digits;
        if (isInWord && word < rules.words.size()) styles.push_back(rules.words[word]);
        if (line < rules.lines.size()) styles.push_back(rules.lines[line]);

        // A new run starts empty and the next statement extends it, so the runs cover the
        // paragraph without holes, unstyled stretches included.
        if (runs.empty() || runs.back().styles != styles) runs.push_back({{position, position}, styles});
        ++runs.back().range.end;
        // Both counters move on after the character is styled, so a line feed still has the style
        // of the line it ends.
        if (isInWord && UnicodeClass::IsWhiteSpace(text.At(position + 1))) ++word;
        if (c == kTextChar_LF) ++line;
    }
    return runs;
}

class AutomaticStyleUtils final : public CZQUnknown<IAutomaticStyleUtils> {
public:
    using CZQUnknown::CZQUnknown;

    AutomaticStyleRun GetRunAt(const ITextModel* story, TextIndex position) const override {
        if (position < 0 || position >= story->TotalLength()) return {};
        const InterfacePtr<ITextStrand> strand(story);
        thread_local StyledParagraph last;
        if (last.revision != strand->GetRevision() || !last.range.Contains(position)) {
            const InterfacePtr<IComposeScanner> scanner(story);
            const StyleRules rules = ReadRules(*scanner, position);
            // Returned without touching `last`, which keeps its earlier paragraph.
            if (rules.IsEmpty()) return {scanner->GetFormatRun(position), {}};
            const RangeData paragraph = ParagraphAround(strand->GetText(), position);
            last = {strand->GetRevision(), paragraph, ApplyRules(rules, strand->GetText(), paragraph)};
        }
        // The first run that ends behind `position` holds it, as the runs adjoin and `position` is
        // within their paragraph.
        return *std::ranges::upper_bound(last.runs, position, {}, [](const auto& run) { return run.range.end; });
    }

private:
    struct StyledParagraph {
        uint64_t revision = 0;
        RangeData range;
        std::vector<AutomaticStyleRun> runs;
    };
};

constexpr ValueType kCharacterStyles{ValueKind::kReferenceList, ResourceKind::kCharacterStyle};

const AttributeTable kAttributes{
    {kTextAttrWordStylesBoss, "wordStyles", AttributeLevel::kParagraph, kCharacterStyles},
    {kTextAttrDigitStylesBoss, "digitStyles", AttributeLevel::kParagraph, kCharacterStyles},
    {kTextAttrLineStylesBoss, "lineStyles", AttributeLevel::kParagraph, kCharacterStyles},
};

const BossTable kBosses{{kUtilsBoss, {Host<AutomaticStyleUtils>()}}};

}  // namespace
}  // namespace standin
