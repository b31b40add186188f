#pragma once

#include <deque>

#include "IReplaceAllTextData.h"
#include "host/text/ITextIndexMarkers.h"
#include "host/text/ITextModelCmds.h"
#include "host/text/ITextUtils.h"

/// Turns the records of one story into the host's batch replacements.
class TextBatch {
public:
    explicit TextBatch(ITextModel* story);

    /// Replaces the found text of the records, where it differs from the new one. A hit that puts text in at an empty
    /// place where it begins, right behind a changed one, is changed after that one.
    ErrorCode Replace(std::span<const ReplacementRecord> batch);

    /// What a record replaces: its range without the anchors of notes at either end.
    RangeData GetReplacedRange(const ReplacementRecord& record) const;

    /// Whether two records in a row go into one batch: the parts of one hit, or a hit that puts text in at an empty
    /// place where it begins and the record that ends there, whose new text its own then follows.
    static bool GoInOneBatch(const ReplacementRecord& before, const ReplacementRecord& next);

private:
    using Replacements = std::vector<SingleReplacementInfo>;

    /// A thread, found again after the replacements by the marker on its closing character, which no hit takes in.
    struct Thread {
        TextIndexID closingMark;
        TextIndex closingAt;  ///< before the replacements
        UID owner;
    };

    /// A replacement to make once those in front of it are made, at its offset in its thread as they leave it.
    struct Insertion {
        size_t thread;  ///< in fThreads
        int32_t offset;
        int32_t length;  ///< of the text it replaces, which the replacements in front leave as it was
        WideStringView text;
        int32_t round;  ///< from 1: it is made once those of the rounds before are
    };

    Replacements CollectReplacements(std::span<const ReplacementRecord> batch, std::vector<Insertion>& behind);
    /// The replacements of one round, where the rounds before it have left their text.
    Replacements PlaceInsertions(std::span<const Insertion> round);
    void ReleaseThreads();
    size_t NoteThread(const StoryThread& thread);
    WideStringView GetCasedText(const ReplacementRecord& record, RangeData range, const StoryText& text);

    ITextModel* fStory;
    InterfacePtr<ITextStrand> fStrand;
    InterfacePtr<ITextModelCmds> fEditing;
    InterfacePtr<ITextUtils> fTextUtils;
    InterfacePtr<ITextIndexMarkers> fMarkers;
    std::vector<Thread> fThreads;  // of this batch's insertions

    /// The change strings of this batch whose case was changed, and the one that the last of them was made from.
    std::deque<WideString> fCasedTexts;
    const ReplacementRecord* fLastCased = nullptr;
};
