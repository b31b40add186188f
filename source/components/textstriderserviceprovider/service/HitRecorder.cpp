/*
 * Fills the change-all record of one story. The constructor copies what all hits have in common,
 * and Record then adds the hits one at a time; only transliteration works out a new text for each.
 */
#include "service/HitRecorder.h"

#include "IFindChangeOptions.h"
#include "host/core/ObjectModel.h"
#include "service/Replacement.h"

// The text is read through fStory, so fStory has to stay declared before fText in the class.
HitRecorder::HitRecorder(IReplaceAllTextData& data, IFindChangeOptions& options)
    : fData(data),
      fOptions(options),
      fStory(data.QueryTextModel()),
      fText(InterfacePtr<ITextStrand>(fStory)->GetText()),
      fTransliterates(options.GetSearchMode() == kTransliterateSearchMode) {
    const std::optional<Replacement> change = ReadReplacement(&options, GetDataBase(fStory));
    // Without a usable replacement the record is left untouched, and Record turns down every hit.
    if (!change) return;
    fCanChange = true;

    const ReplacementInfo& info = change->info;
    data.SetChangeString(change->text);
    data.SetChangeParaAttributes(info.paraAttributes);
    data.SetChangeCharAttributes(info.charAttributes);
    data.SetChangeGlyphAttributes(info.glyphAttributes);
    data.SetChangeParaStyle(info.paraStyle);
    data.SetChangeCharStyle(info.charStyle);
    data.SetCaseSensitive(info.caseSensitive);
    data.SetGrep(info.grep);
    data.SetSearchMode(info.searchMode);
    data.SetChangeXMLTag(info.xmlTag);
    data.SetChangeCaseOption(info.caseOption);
    data.SetChangeCondMode(info.changeCondMode);
    data.SetKeepsFootnotes(info.keepsFootnotes);
    data.SetBackwards(info.backwards);
}

bool HitRecorder::Record(RangeData hit) {
    if (!fCanChange) return false;
    // The change string has to be in place before the hit is added, because it replaces the one of
    // the hit before.
    if (fTransliterates) fData.SetChangeString(TransliterateHit(fStory, hit, fOptions));
    return fData.AddReplacement(hit.start, GetTableHitLength(fStory, fText, hit));
}
