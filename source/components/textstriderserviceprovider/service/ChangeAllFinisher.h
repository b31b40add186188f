#pragma once

#include "IReplaceAllTextData.h"
#include "host/text/ITextIndexMarkers.h"

/// Does what is left to do to the new texts of a story once its records have been applied: tags, special characters,
/// and the formats of text that was inserted where there was none to inherit them from.
///
/// Make it before the records are applied. It notes the place of each new text within its thread, since a replacement
/// that takes a footnote or table with it moves or removes whole threads.
class ChangeAllFinisher {
public:
    /// Where the new text of a hit stands once it is finished: it ends at the marker and has the length.
    struct NewText {
        TextIndexID end;
        int32_t length = 0;
    };

    /// The records must outlive it. With `locatesNewTexts`, FinishChangeAll also tells where each hit's new text is.
    ChangeAllFinisher(ITextModel* story, std::span<const ReplacementRecord> records, bool locatesNewTexts = false);
    ~ChangeAllFinisher();
    ChangeAllFinisher(const ChangeAllFinisher&) = delete;
    ChangeAllFinisher& operator=(const ChangeAllFinisher&) = delete;

    ErrorCode FinishChangeAll();

    /// The new texts that FinishChangeAll located, in the order of the hits; the caller releases their markers. A hit
    /// whose thread went with another hit has none, and a failure leaves some out.
    std::vector<NewText> TakeNewTexts();

private:
    /// Of one hit.
    struct HitText {
        RangeData inThread;
        const ReplacementInfo* info;
        std::vector<int32_t> codes;  ///< offsets in the text of the codes that ask for special characters
        bool needsFinishing = false;
        bool formatsParagraphs = false;     ///< the new text holds paragraph ends
        std::vector<RangeData> insertions;  ///< the parts that inherited no formats of the found text
    };

    struct Thread {
        UIDRef owner;
        TextIndexID closingMark;
        std::vector<HitText> texts;
    };

    void AddRecord(const ReplacementRecord& record, RangeData old, int32_t newLength, RangeData thread, int32_t growth);
    void Finish(const Thread& thread);

    ITextModel* fStory;
    InterfacePtr<ITextIndexMarkers> fMarkers;
    bool fLocatesNewTexts;
    std::vector<Thread> fThreads;
    std::vector<NewText> fNewTexts;  // from the last hit to the first
};
