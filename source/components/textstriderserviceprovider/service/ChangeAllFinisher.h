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
    /// The records must outlive it.
    ChangeAllFinisher(ITextModel* story, std::span<const ReplacementRecord> records);
    ~ChangeAllFinisher();
    ChangeAllFinisher(const ChangeAllFinisher&) = delete;
    ChangeAllFinisher& operator=(const ChangeAllFinisher&) = delete;

    ErrorCode FinishChangeAll() const;

private:
    /// Of one hit.
    struct NewText {
        RangeData inThread;
        const ReplacementInfo* info;
        bool hasCodes = false;
        bool needsFinishing = false;
        bool formatsParagraphs = false;     ///< the new text holds paragraph ends
        std::vector<RangeData> insertions;  ///< the parts that inherited no formats of the found text
    };

    struct Thread {
        UIDRef owner;
        TextIndexID closingMark;
        std::vector<NewText> texts;
    };

    void Finish(const Thread& thread) const;

    ITextModel* fStory;
    InterfacePtr<ITextIndexMarkers> fMarkers;
    std::vector<Thread> fThreads;
};
