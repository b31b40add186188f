/*
 * Fills a change string with the captures of a grep hit and cuts the result into pieces around the
 * notes that must stay in the story. The constructor parses the change string once. Expand then
 * works per hit: AppendGroup adds each captured text to fText, and CutIntoPieces splits that at
 * the kept markers. The returned span points into fPieces, so the next Expand overwrites it.
 * FindKeptGroup is for change strings with a single reference, where the captured text can stay in
 * place while only the text around it changes.
 */
#include "search/GrepExpander.h"

#include <algorithm>

#include "host/core/StringUtils.h"
#include "search/CaseMapping.h"
#include "search/ChangeFormatting.h"
#include "search/KeptAnchors.h"
#include "search/StoryMarkers.h"

namespace {

constexpr WideStringView kCaseEscapeLetters = U"LUlu";

/// The captures follow the hit, should it have moved since it was found.
RangeData GroupOf(RangeData hit, const GrepCaptures& captures, int32_t group) {
    if (captures[group].start == kInvalidTextIndex) return captures[group];
    // With a hit found at 10 and now at 14, a group at 12 to 13 becomes 16 to 17. The first
    // capture is the whole match, which gives the old position.
    const int32_t shift = hit.start - captures.front().start;
    return {captures[group].start + shift, captures[group].end + shift};
}

/// The code of a change string that stands for this kind of marker.
template <class Kind>
std::optional<UTF32TextChar> CodeOf(Kind kind, std::optional<Kind> (*kindOfCode)(UTF32TextChar)) {
    // Asks the decoding function about each code in turn, so there is no second table to keep in
    // step with it.
    for (UTF32TextChar code = kCode_ColumnBreak; code <= kCode_CurrentPageNumber; ++code) {
        if (kindOfCode(code) == kind) return code;
    }
    return std::nullopt;
}

}  // namespace

GrepExpander::GrepExpander(const ITextModel* story, WideStringView change)
    : fStrand(story), fScanner(story), fItems(story), fSegments(Parse(change)) {}

// Every reference closes a segment and opens a new one, so the last never has a group and a single
// segment means no references. "x$1y" gives "x" with group 1, then "y".
std::vector<GrepExpander::Segment> GrepExpander::Parse(WideStringView change) {
    std::vector<Segment> segments(1);
    for (size_t i = 0; i < change.size(); ++i) {
        // The zero after the last character matches no escape or digit, so a final dollar sign or
        // backslash is taken literally.
        const UTF32TextChar next = i + 1 < change.size() ? change[i + 1] : 0;
        Segment& segment = segments.back();
        // A reference has one digit: "$12" is group 1 followed by the literal "2".
        if (change[i] == U'$' && next >= U'0' && next <= U'9') {
            segment.group = static_cast<int32_t>(change[++i] - U'0');
            segments.emplace_back();
        } else if (change[i] == U'\\' && Contains(kCaseEscapeLetters, next)) {
            // The escape waits for the next reference and leaves literal text alone: "\Ux$1" keeps
            // the x small. A second escape before that reference replaces the first.
            segment.caseEscape = change[++i];
        } else if (change[i] == U'\\' && (next == U'\\' || next == U'$')) {
            segment.literal += change[++i];
        } else if (change[i] != kTextChar_FootnoteMarker) {
            // A literal footnote marker is dropped, because CutIntoPieces takes every one in fText
            // for a kept note and would pair them wrongly.
            segment.literal += change[i];
        }
    }
    return segments;
}

std::span<const ReplacementPiece> GrepExpander::Expand(RangeData hit, const GrepCaptures& captures) {
    fPieces.clear();
    if (fSegments.size() == 1) {
        fPieces.push_back({hit, fSegments.front().literal});
        return fPieces;
    }

    fText.clear();
    fKeptMarkers.clear();
    fCopiedCodes.clear();
    UTF32TextChar caseEscape = 0;
    for (const Segment& segment : fSegments) {
        fText += segment.literal;
        if (segment.caseEscape) caseEscape = segment.caseEscape;
        // A reference to a group that the expression lacks goes back in as it was typed, and a
        // waiting case escape is left for the next reference.
        if (segment.group >= Length(captures)) {
            fText += {U'$', static_cast<UTF32TextChar>(U'0' + segment.group)};
        } else if (segment.group != kNoGroup) {
            // The exchange clears the escape, so it acts on one reference only.
            AppendGroup(GroupOf(hit, captures, segment.group), hit, std::exchange(caseEscape, 0));
        }
    }
    CutIntoPieces(hit);
    return fPieces;
}

void GrepExpander::AppendGroup(RangeData group, RangeData hit, UTF32TextChar caseEscape) {
    using FindChangeStriderUtils::IsInChangeCodes;
    const StoryText text = fStrand->GetText();
    fGroupText.clear();
    fGroupCodesCopied.clear();
    for (TextIndex at = std::max(group.start, 0); at < std::min(group.end, text.Length()); ++at) {
        const UTF32TextChar c = text[at];
        if (c == kTextChar_Table || c == kTextChar_TableContinued) continue;
        if (c == kTextChar_FootnoteMarker || (c == kTextChar_ZeroWidthNoBreakSpace && IsNoteAnchor(fItems, at))) {
            // A note can be kept, but not copied.
            if (!hit.Contains(at) || std::ranges::find(fKeptMarkers, at) != fKeptMarkers.end()) continue;
            // Each entry goes with one footnote marker in the text, whatever kind of note it is.
            // With "$1$1", the first reference keeps the note and the second leaves it out.
            fKeptMarkers.push_back(at);
            fGroupText += kTextChar_FootnoteMarker;
            continue;
        }
        const UTF32TextChar encoded = EncodeMarker(c, at);
        // True when the story itself held this character, false when EncodeMarker made it from a
        // break or page number. Both look alike in the text, so the difference has to be noted
        // here.
        if (IsInChangeCodes(encoded)) fGroupCodesCopied.push_back(encoded == c);
        fGroupText += encoded;
    }
    FindChangeStriderUtils::ApplyCaseEscape(fGroupText, caseEscape);
    // A change of case may change the length of the text, but leaves the codes as they are and in their order.
    auto isCopied = fGroupCodesCopied.begin();
    for (size_t i = 0; i < fGroupText.size(); ++i) {
        if (!IsInChangeCodes(fGroupText[i]) || isCopied == fGroupCodesCopied.end()) continue;
        // The offset counts in fText, and is right only because the group text is appended after
        // this loop.
        if (*isCopied++) fCopiedCodes.push_back(static_cast<int32_t>(fText.size() + i));
    }
    fText += fGroupText;
}

// Breaks and page numbers share a character in the story and differ only in their kind, so a plain
// copy would lose it. An ordinary paragraph end, or a kind without a code, keeps its character.
UTF32TextChar GrepExpander::EncodeMarker(UTF32TextChar character, TextIndex position) const {
    using namespace FindChangeStriderUtils;
    if (character == kTextChar_CR) {
        const BreakKind kind = fScanner->GetBreakKind(position);
        if (kind != BreakKind::kNone) return CodeOf(kind, BreakKindOfCode).value_or(character);
    } else if (character == kTextChar_ObjectMarker) {
        const auto kind = fScanner->GetPageNumberKind(position);
        if (kind) return CodeOf(*kind, PageNumberKindOfCode).value_or(character);
    }
    return character;
}

// One piece more than there are kept markers, with the markers themselves in none of them. For a
// hit at 10 to 20 with a note at 14 and the text "ab", marker, "c", the pieces are 14 back to 10
// with "ab", and 15 to 20 with "c".
void GrepExpander::CutIntoPieces(RangeData hit) {
    // References that swap two notes cannot move them; both stay, in their old order.
    std::ranges::sort(fKeptMarkers);
    WideStringView rest = fText;
    TextIndex start = hit.start;
    auto codes = fCopiedCodes.begin();
    // The copied codes of the next `length` characters of `rest`, which lies at `restOffset` in fText.
    auto takeCodes = [&, restOffset = 0](size_t length) mutable {
        // Relies on fCopiedCodes being in ascending order. Offsets are rewritten in place to count
        // from the start of the piece: in "ab", marker, code, the 3 becomes 0.
        const auto first = codes;
        for (; codes != fCopiedCodes.end() && *codes < restOffset + static_cast<int32_t>(length); ++codes) {
            *codes -= restOffset;
        }
        // The extra one steps over the marker, in line with the remove_prefix below.
        restOffset += static_cast<int32_t>(length) + 1;
        return std::span<const int32_t>(first, codes);
    };
    for (const TextIndex marker : fKeptMarkers) {
        const size_t length = rest.find(kTextChar_FootnoteMarker);
        fPieces.push_back({{start, marker}, rest.substr(0, length), takeCodes(length)});
        rest.remove_prefix(length + 1);
        start = marker + 1;
    }
    fPieces.push_back({{start, hit.end}, rest, takeCodes(rest.size())});
}

std::optional<GrepExpander::KeptGroup> GrepExpander::FindKeptGroup(RangeData hit, const GrepCaptures& captures) const {
    const Segment& first = fSegments.front();
    // Two segments mean exactly one reference. A case escape before it rules this way out, since
    // the captured text would have to change.
    if (fSegments.size() != 2 || first.caseEscape || first.group >= Length(captures)) return std::nullopt;
    const RangeData group = GroupOf(hit, captures, first.group);
    // A group captured by looking ahead or behind can lie outside the hit, and then cannot be kept
    // as part of it.
    if (group.start < hit.start || group.end > hit.end) return std::nullopt;

    KeptGroup kept{first.literal, group, fSegments.back().literal};
    // Text that reads the same stays, with its formats, as it does where a whole hit reads the same.
    const StoryText text = fStrand->GetText();
    // For the hit "(abc)" and the change "($1)", the kept range grows over both brackets and no
    // text is left to insert.
    if (FindChangeStriderUtils::AlreadyHolds(text, {hit.start, group.start}, kept.before)) {
        kept.group.start = hit.start;
        kept.before.clear();
    }
    if (FindChangeStriderUtils::AlreadyHolds(text, {group.end, hit.end}, kept.after)) {
        kept.group.end = hit.end;
        kept.after.clear();
    }
    // An empty group keeps nothing: the new text takes the place of the hit, and so the formats of its first character.
    if (kept.group.IsEmpty() && !hit.IsEmpty()) return std::nullopt;
    return kept;
}

namespace FindChangeStriderUtils {

// Steps over each backslash together with the character after it, so the second of a pair is not
// taken for the start of another escape. A backslash at the very end escapes nothing.
bool HasGrepEscapes(WideStringView text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != U'\\') continue;
        const UTF32TextChar escaped = text[++i];
        if (escaped == U'\\' || Contains(kCaseEscapeLetters, escaped)) return true;
    }
    return false;
}

// At most one test applies, and a zero for no escape leaves the text alone. The capital letters
// change the whole text, the small ones only its beginning: "fish" with u becomes "Fish".
void ApplyCaseEscape(WideString& text, UTF32TextChar letter) {
    if (text.empty()) return;
    if (letter == U'L') text = PerlCase::ToLower(text);
    if (letter == U'U') text = PerlCase::ToUpper(text);
    if (letter == U'l') text = PerlCase::ToLowerFirst(text);
    if (letter == U'u') text = PerlCase::ToTitleFirst(text);
}

}  // namespace FindChangeStriderUtils
