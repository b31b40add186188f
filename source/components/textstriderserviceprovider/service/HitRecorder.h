#pragma once

#include "IReplaceAllTextData.h"
#include "host/text/ITextStrand.h"

class IFindChangeOptions;

/// Enters the hits of one story in its change-all record, with what the options turn them into.
class HitRecorder {
public:
    /// Both must outlive it, and the story must not be edited while it is in use.
    HitRecorder(IReplaceAllTextData& data, IFindChangeOptions& options);

    /// Whether the hit counts as a change: every hit that is changed does, an empty one that gets nothing and one that
    /// reads the same afterwards too, so that a change-all counts what a find finds.
    bool Record(RangeData hit);

private:
    IReplaceAllTextData& fData;
    IFindChangeOptions& fOptions;
    InterfacePtr<ITextModel> fStory;
    StoryText fText;
    bool fTransliterates;
    bool fCanChange = false;
};
