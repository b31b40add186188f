#pragma once

#include <span>

#include "host/text/IComposeScanner.h"
#include "host/text/ITextStrand.h"
#include "host/text/OwnedItems.h"
#include "search/GrepSearch.h"

/// New text for a part of a hit.
struct ReplacementPiece {
    RangeData range;
    WideStringView text;
    /// Offsets in `text` of characters copied from the story that look like codes of a change string, and are none.
    std::span<const int32_t> copiedCodes;
};

/// Expands a prepared GREP change string for the hits of one story. "$0" to "$9" stand for the captures, and stay as
/// they are when the pattern has no such group. "\L", "\U", "\l" and "\u" change the case of the next reference. "\$"
/// and "\\" stand for their second character. Captured text is never taken for any of these.
class GrepExpander {
public:
    /// A change string that only puts text around one group within the hit.
    struct KeptGroup {
        WideString before;
        /// What stays: the group, and the text around it that already reads as the change string has it.
        RangeData group;
        WideString after;
    };

    GrepExpander(const ITextModel* story, WideStringView change);

    /// What replaces `hit`: one piece, and one more for each anchor of a footnote or note in the hit that a reference
    /// copies. Such an anchor stays in the story between two pieces, so that its note survives; no piece holds it.
    /// Copied breaks and page numbers become their codes; other copied characters stay what they are, even where they
    /// look like codes. The pieces ascend, and are valid until the next call.
    std::span<const ReplacementPiece> Expand(RangeData hit, const GrepCaptures& captures);

    std::optional<KeptGroup> FindKeptGroup(RangeData hit, const GrepCaptures& captures) const;

private:
    static constexpr int32_t kNoGroup = -1;

    /// Literal text, and the reference behind it.
    struct Segment {
        WideString literal;
        UTF32TextChar caseEscape = 0;
        int32_t group = kNoGroup;
    };

    static std::vector<Segment> Parse(WideStringView change);
    void AppendGroup(RangeData group, RangeData hit, UTF32TextChar caseEscape);
    UTF32TextChar EncodeMarker(UTF32TextChar character, TextIndex position) const;
    void CutIntoPieces(RangeData hit);

    InterfacePtr<ITextStrand> fStrand;
    InterfacePtr<IComposeScanner> fScanner;
    InterfacePtr<IOwnedItemStrand> fItems;
    std::vector<Segment> fSegments;

    // Of the hit last expanded. They are members so that their memory is used again.
    WideString fText;
    WideString fGroupText;
    std::vector<bool> fGroupCodesCopied;  ///< for each character of fGroupText among the codes: whether it was copied
    std::vector<int32_t> fCopiedCodes;    ///< ascending offsets in fText
    std::vector<TextIndex> fKeptMarkers;  ///< one for each U+0004 of fText, which stands for the anchor
    std::vector<ReplacementPiece> fPieces;
};

namespace FindChangeStriderUtils {

/// Whether the text holds a case escape or a doubled backslash.
bool HasGrepEscapes(WideStringView text);

/// 'L' and 'U' change the case of the whole text, 'l' and 'u' that of its first letter; other letters do nothing.
void ApplyCaseEscape(WideString& text, UTF32TextChar letter);

}  // namespace FindChangeStriderUtils
