#pragma once

#include <deque>

#include "IReplaceAllTextData.h"
#include "host/text/ITextModelCmds.h"
#include "host/text/ITextUtils.h"

/// Turns the records of one story into the host's batch replacements.
class TextBatch {
public:
    explicit TextBatch(ITextModel* story);

    /// Replaces the found text of the records, where it differs from the new one. Text put in at an empty hit right
    /// behind a changed one is put in after it.
    ErrorCode Replace(std::span<const ReplacementRecord> batch);

    /// What a record replaces: its range without the anchors of notes at either end.
    RangeData GetReplacedRange(const ReplacementRecord& record) const;

    /// Whether `empty` is an empty hit that follows right behind the record before it, whose new text it then follows.
    /// The two go into one batch.
    static bool StartsRightBehind(const ReplacementRecord& before, const ReplacementRecord& empty);

private:
    using Replacements = std::vector<SingleReplacementInfo>;

    Replacements CollectReplacements(std::span<const ReplacementRecord> batch, Replacements& behind);
    WideStringView GetCasedText(const ReplacementRecord& record, RangeData range, const StoryText& text);

    ITextModel* fStory;
    InterfacePtr<ITextStrand> fStrand;
    InterfacePtr<ITextModelCmds> fEditing;
    InterfacePtr<ITextUtils> fTextUtils;

    /// The change strings of this batch whose case was changed, and the one that the last of them was made from.
    std::deque<WideString> fCasedTexts;
    const ReplacementRecord* fLastCased = nullptr;
};
