#pragma once

#include <optional>

#include "IReplaceAllTextData.h"
#include "host/text/ITextStrand.h"

class IFindChangeOptions;

/// What the options turn a hit into. A single change and a change-all both start from this.
struct Replacement {
    /// In GREP mode not expanded yet; in transliterate mode empty, since it depends on the hit.
    WideString text;
    ReplacementInfo info;
};

/// Imports the styles, swatches and fonts that it needs into `database`, so it belongs inside the change's sequence.
/// Nothing when the hits must stay as they are, because the glyph that they are to become cannot be had.
std::optional<Replacement> ReadReplacement(IFindChangeOptions* options, IDataBase* database);

/// The text that a hit gets in transliterate mode.
WideString TransliterateHit(const ITextModel* story, RangeData hit, const IFindChangeOptions& options);

inline bool HasAttributes(const SharedAttributes& list) {
    return list && !list->IsEmpty();
}

/// An empty change string deletes the hit only when there is nothing else to do to it.
bool ChangesFormatsOnly(WideStringView changeString, const ReplacementInfo& info);

/// Whether the paragraph formats of a record go on its new text rather than on the found one: the paragraph that the
/// new text begins would otherwise pass them on to those that its paragraph ends begin.
bool FormatsParagraphsOfNewText(WideStringView changeString, const ReplacementInfo& info);
/// The paragraph style and attributes of `info`.
void ApplyParagraphFormats(const ITextModel* story, RangeData range, const ReplacementInfo& info);

/// The character style and the attributes of `info`, for text that was not there when the hit was formatted.
void ApplyInsertionFormats(const ITextModel* story, RangeData range, const ReplacementInfo& info);

/// A hit that begins with the anchor of a table stands for that table. Any other keeps its length.
int32_t GetTableHitLength(const ITextModel* story, const StoryText& text, RangeData hit);
