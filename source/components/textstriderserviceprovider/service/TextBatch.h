#pragma once

#include <deque>

#include "IReplaceAllTextData.h"
#include "host/text/ITextModelCmds.h"
#include "host/text/ITextUtils.h"

/// Turns the records of one story into the host's batch replacements.
class TextBatch {
public:
    explicit TextBatch(ITextModel* story);

    /// Replaces the found text of the records, where it differs from the new one.
    ErrorCode Replace(std::span<const ReplacementRecord> batch);

    /// What a record replaces: its range without the anchors of notes at either end.
    RangeData GetReplacedRange(const ReplacementRecord& record) const;

private:
    InterfacePtr<ICommand> CreateReplaceCommand(std::span<const ReplacementRecord> batch);
    WideStringView GetCasedText(const ReplacementRecord& record, RangeData range, const StoryText& text);

    ITextModel* fStory;
    InterfacePtr<ITextStrand> fStrand;
    InterfacePtr<ITextModelCmds> fEditing;
    InterfacePtr<ITextUtils> fTextUtils;

    /// The change strings of this batch whose case was changed, and the one that the last of them was made from.
    std::deque<WideString> fCasedTexts;
    const ReplacementRecord* fLastCased = nullptr;
};
