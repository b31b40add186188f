#include <algorithm>
#include <array>
#include <deque>

#include "IReplaceAllTextData.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "plugins/FactoryRecord.h"
#include "search/GrepExpander.h"
#include "search/KeptAnchors.h"
#include "service/Replacement.h"

namespace {

/// Keeps copies of many short strings in a few large blocks. A copy never moves.
class StringPool {
public:
    WideStringView Add(WideStringView text) {
        if (text == fLast) return fLast;
        if (fBlocks.empty() || fBlocks.back().capacity() - fBlocks.back().size() < text.size()) {
            const size_t doubled = fBlocks.empty() ? 0 : 2 * fBlocks.back().size();
            fBlocks.emplace_back().reserve(std::max(text.size(), std::min(doubled, kLargestBlock)));
        }
        WideString& block = fBlocks.back();
        block += text;
        return fLast = WideStringView(block).substr(block.size() - text.size());
    }

private:
    static constexpr size_t kLargestBlock = 1 << 16;

    std::deque<WideString> fBlocks;
    WideStringView fLast;
};

/// The positions at which recorded hits begin. Only an empty hit asks, so the set catches up with them when asked.
class HitStarts {
public:
    void Add(TextIndex position) { fAdded.push_back(position); }

    bool Has(TextIndex position) {
        for (const TextIndex added : fAdded) {
            const auto index = static_cast<size_t>(added);
            if (index >= fIsStart.size()) fIsStart.resize(2 * index + 1);
            fIsStart[index] = true;
        }
        fAdded.clear();
        return static_cast<size_t>(position) < fIsStart.size() && fIsStart[position];
    }

private:
    std::vector<TextIndex> fAdded;
    std::vector<bool> fIsStart;
};

class ReplaceAllTextData final : public CZQUnknown<IReplaceAllTextData> {
public:
    using CZQUnknown::CZQUnknown;

    void Reset() override {
        const ReplacementInfo& old = fContent.info;
        fContent = {.info = {.grep = old.grep, .searchMode = old.searchMode, .changeCondMode = old.changeCondMode}};
    }

    void SetStory(IZQUnknown* story) override {
        EditInfo();
        fContent.story = InterfacePtr<ITextModel>(story);
        fContent.expander.reset();
        fContent.keptAnchors.reset();
    }

    void SetChangeString(WideStringView changeString) override {
        EditInfo();
        fContent.changeString = fContent.strings.Add(changeString);
        fContent.expander.reset();
    }

    void SetChangeParaAttributes(SharedAttributes list) override { EditInfo().paraAttributes = std::move(list); }
    void SetChangeCharAttributes(SharedAttributes list) override { EditInfo().charAttributes = std::move(list); }
    void SetChangeGlyphAttributes(SharedAttributes list) override { EditInfo().glyphAttributes = std::move(list); }
    void SetChangeParaStyle(UID style) override { EditInfo().paraStyle = style; }
    void SetChangeCharStyle(UID style) override { EditInfo().charStyle = style; }
    void SetCaseSensitive(bool caseSensitive) override { EditInfo().caseSensitive = caseSensitive; }
    void SetGrep(bool grep) override { EditInfo().grep = grep; }
    void SetSearchMode(FindChangeSearchMode mode) override { EditInfo().searchMode = mode; }
    void SetChangeXMLTag(ZQString tag) override { EditInfo().xmlTag = std::move(tag); }
    void SetChangeCaseOption(ZQString option) override { EditInfo().caseOption = std::move(option); }
    void SetChangeCondMode(int32_t mode) override { EditInfo().changeCondMode = mode; }
    void SetBackwards(bool backwards) override { EditInfo().backwards = backwards; }
    void SetKeepsFootnotes(bool keepsFootnotes) override {
        EditInfo().keepsFootnotes = keepsFootnotes;
        fContent.keptAnchors.reset();
    }

    bool AddReplacement(TextIndex textIndex, int32_t length) override {
        if (!CheckCollecting()) return true;
        // An empty hit is found once at a place, but a longer hit may begin where it stands.
        if (length <= 0 && fContent.emptyStarts.Has(textIndex)) return false;
        if (length < 0 || textIndex < 0) return true;
        if (length == 0) fContent.emptyStarts.Add(textIndex);

        const ReplacementInfo* info = ShareInfo();
        if (info->searchMode == kGrepSearchMode && !info->formatsOnly && fContent.story) {
            if (AddExpanded({textIndex, textIndex + length}, info)) return true;
        }
        const RangeData hit{textIndex, textIndex + length};
        if (!fContent.story) {
            fContent.records.push_back({.textIndex = textIndex,
                                        .length = length,
                                        .changeString = fContent.changeString,
                                        .info = info,
                                        .hit = hit});
            return true;
        }
        bool continuesHit = false;
        AddCut(hit, {hit, fContent.changeString}, info, ShareAnchorInfo(*info), continuesHit);
        return true;
    }

    std::span<const ReplacementRecord> GetRecords() override {
        if (!std::exchange(fContent.isFinalised, true)) Finalise();
        return fContent.records;
    }

    InterfacePtr<ITextModel> QueryTextModel() const override { return fContent.story; }

    void SetProgressBar(BaseProgressBar* bar) override { fContent.progressBar = bar; }
    void SetProgressStart(int32_t percent) override { fContent.progressStart = percent; }
    void SetProgressEnd(int32_t percent) override { fContent.progressEnd = percent; }
    BaseProgressBar* GetProgressBar() const override { return fContent.progressBar; }
    int32_t GetProgressStart() const override { return fContent.progressStart; }
    int32_t GetProgressEnd() const override { return fContent.progressEnd; }

private:
    bool CheckCollecting() const {
        return Assert(!fContent.isFinalised, "Not expected to change the replacement info");
    }

    ReplacementInfo& EditInfo() {
        CheckCollecting();
        fContent.currentShared = nullptr;
        fContent.variants = {};
        return fContent.info;
    }

    const ReplacementInfo* ShareInfo() {
        if (fContent.currentShared) return fContent.currentShared;
        fContent.info.formatsOnly = ChangesFormatsOnly(fContent.changeString, fContent.info);
        if (fContent.shared.empty() || fContent.shared.back() != fContent.info)
            fContent.shared.push_back(fContent.info);
        return fContent.currentShared = &fContent.shared.back();
    }

    /// False when there has been no match to expand from.
    bool AddExpanded(RangeData hit, const ReplacementInfo* info) {
        const auto& captures = GetThreadGrepMatchRanges();
        if (captures.empty()) return false;
        if (!fContent.expander) fContent.expander.emplace(fContent.story, fContent.changeString);
        if (const auto kept = FindKeptGroup(*fContent.expander, hit, captures, *info)) {
            AddAroundGroup(hit, *kept, info);
            return true;
        }
        const std::span<const ReplacementPiece> pieces = fContent.expander->Expand(hit, captures);
        const bool breaksParagraphs =
            pieces.size() > 1 &&
            std::ranges::any_of(pieces, [](const ReplacementPiece& piece) { return HoldsParagraphEnd(piece.text); });
        AddPieces(hit, pieces, breaksParagraphs ? ShareVariant(*info, false, true) : info);
        return true;
    }

    static bool HoldsParagraphEnd(WideStringView text) { return text.find(kTextChar_CR) != WideStringView::npos; }

    /// Text around one group leaves the group where it is, with its formats, as a single change does. A case option
    /// would see the new text piece by piece, so then the whole hit is replaced.
    std::optional<GrepExpander::KeptGroup> FindKeptGroup(const GrepExpander& expander, RangeData hit,
                                                         const GrepCaptures& captures,
                                                         const ReplacementInfo& info) const {
        if (!info.caseOption.empty() || FindChangeStriderUtils::HasGrepEscapes(fContent.changeString)) {
            return std::nullopt;
        }
        return expander.FindKeptGroup(hit, captures);
    }

    /// The text in front of the group replaces the hit's text there, as in a single change. Behind the group the
    /// deletion comes behind the insertion at its place, so that it is applied first. The group itself needs a record
    /// only for the formats and the tag that the hit gets.
    void AddAroundGroup(RangeData hit, const GrepExpander::KeptGroup& kept, const ReplacementInfo* info) {
        // The group's paragraph must not pass on formats to paragraphs that the new text begins.
        if (HoldsParagraphEnd(kept.before) || HoldsParagraphEnd(kept.after)) info = ShareVariant(*info, false, true);
        const bool isFormatted = HasStylesOrAttributes(*info) || !info->xmlTag.empty();
        const ReplacementInfo* groupInfo =
            isFormatted ? ShareVariant(*info, true, info->formatsNewParagraphs) : nullptr;
        const std::pair<ReplacementPiece, const ReplacementInfo*> pieces[] = {
            {{{hit.start, kept.group.start}, kept.before}, info},
            {{kept.group, {}}, groupInfo},
            {{{kept.group.end, kept.group.end}, kept.after}, info},
            {{{kept.group.end, hit.end}, {}}, info},
        };
        bool continuesHit = false;
        for (const auto& [piece, pieceInfo] : pieces) {
            if (!pieceInfo || (piece.range.IsEmpty() && piece.text.empty())) continue;
            AddCut(hit, piece, pieceInfo, groupInfo, continuesHit);
        }
        // A group that is the whole hit changes nothing, but is still reported.
        if (!continuesHit) AddRecord(hit, {{hit.start, hit.start}, {}}, info, false);
    }

    static bool HasStylesOrAttributes(const ReplacementInfo& info) {
        return info.charStyle || info.paraStyle || HasAttributes(info.charAttributes) ||
               HasAttributes(info.paraAttributes);
    }

    /// `info` for a part of a hit.
    const ReplacementInfo* ShareVariant(const ReplacementInfo& info, bool formatsOnly, bool formatsNewParagraphs) {
        if (info.formatsOnly == formatsOnly && info.formatsNewParagraphs == formatsNewParagraphs) return &info;
        const ReplacementInfo*& variant = fContent.variants[formatsOnly][formatsNewParagraphs];
        if (!variant) {
            ReplacementInfo& copy = fContent.shared.emplace_back(info);
            copy.formatsOnly = formatsOnly;
            copy.formatsNewParagraphs = formatsNewParagraphs;
            variant = &copy;
        }
        return variant;
    }

    void AddRecord(RangeData hit, const ReplacementPiece& piece, const ReplacementInfo* info, bool continuesHit) {
        std::span<const int32_t> copiedCodes;
        if (!piece.copiedCodes.empty()) {
            copiedCodes = fContent.copiedCodes.emplace_back(piece.copiedCodes.begin(), piece.copiedCodes.end());
        }
        fContent.records.push_back({.textIndex = piece.range.start,
                                    .length = piece.range.Length(),
                                    .changeString = fContent.strings.Add(piece.text),
                                    .info = info,
                                    .hit = hit,
                                    .copiedCodes = copiedCodes,
                                    .continuesHit = continuesHit});
    }

    /// A footnote that stays between two pieces belongs to the new text, and takes its formats as in a single change.
    void AddPieces(RangeData hit, std::span<const ReplacementPiece> pieces, const ReplacementInfo* info) {
        const ReplacementInfo* markerInfo = ShareAnchorInfo(*info);
        bool continuesHit = false;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0 && markerInfo)
                AddRecord(hit, {{pieces[i - 1].range.end, pieces[i].range.start}, {}}, markerInfo, true);
            AddCut(hit, pieces[i], info, markerInfo, continuesHit);
        }
    }

    /// What an anchor that stays in a hit gets: the formats of the new text that it belongs to, if there are any.
    const ReplacementInfo* ShareAnchorInfo(const ReplacementInfo& info) {
        return HasStylesOrAttributes(info) ? ShareVariant(info, true, info.formatsNewParagraphs) : nullptr;
    }

    /// Adds the records of a part of the hit, cut at the anchors in it that stay, which get `anchorInfo` if that is
    /// not nil. Text that keeps its own is not cut.
    void AddCut(RangeData hit, const ReplacementPiece& piece, const ReplacementInfo* info,
                const ReplacementInfo* anchorInfo, bool& continuesHit) {
        if (info->formatsOnly) {
            AddRecord(hit, piece, info, std::exchange(continuesHit, true));
            return;
        }
        if (!fContent.keptAnchors) fContent.keptAnchors.emplace(fContent.story, info->keepsFootnotes);
        std::vector<ReplacementPiece>& parts = fContent.cutPieces;
        parts.clear();
        fContent.keptAnchors->AppendCut(piece, parts);
        TextIndex position = piece.range.start;
        const auto addAnchorsUpTo = [&](TextIndex end) {
            if (anchorInfo && position < end)
                AddRecord(hit, {{position, end}, {}}, anchorInfo, std::exchange(continuesHit, true));
        };
        for (const ReplacementPiece& part : parts) {
            addAnchorsUpTo(part.range.start);
            AddRecord(hit, part, info, std::exchange(continuesHit, true));
            position = part.range.end;
        }
        addAnchorsUpTo(piece.range.end);
    }

    /// Where a record goes among the others: hits do not overlap, so ordering them by where they begin and end puts
    /// them in text order, and an empty hit before a hit that begins at its place, as a forward walk finds them. The
    /// records of one hit keep the order in which they were made, which is the order of their parts.
    static std::pair<TextIndex, TextIndex> HitOrder(const ReplacementRecord& record) {
        return {record.hit.start, record.hit.end};
    }

    void Finalise() {
        std::vector<ReplacementRecord>& records = fContent.records;
        if (!std::ranges::is_sorted(records, {}, HitOrder)) std::ranges::stable_sort(records, {}, HitOrder);
        size_t kept = 0;
        for (const ReplacementRecord& record : records) {
            if (kept == 0 || !Absorb(records[kept - 1], record)) records[kept++] = record;
        }
        records.resize(kept);
    }

    /// Whether `next` needs no record of its own: it joins `last`, or lies in text that `last` replaces, as the
    /// further anchors of a table do.
    bool Absorb(ReplacementRecord& last, const ReplacementRecord& next) {
        if (next.textIndex != last.textIndex || last.info->searchMode != kTextSearchMode || *last.info != *next.info) {
            return next.textIndex < last.GetRange().end;
        }
        last.length += next.length;
        last.hit.end = std::max(last.hit.end, next.hit.end);
        last.changeString = fContent.strings.Add(WideString(last.changeString).append(next.changeString));
        return true;
    }

    struct Content {
        ReplacementInfo info;
        WideStringView changeString;
        InterfacePtr<ITextModel> story;
        std::optional<GrepExpander> expander;     // of `changeString` in `story`
        std::optional<KeptAnchors> keptAnchors;   // in `story`, as the info says
        std::vector<ReplacementPiece> cutPieces;  // of the last part cut

        std::vector<ReplacementRecord> records;
        HitStarts emptyStarts;
        StringPool strings;
        std::deque<std::vector<int32_t>> copiedCodes;  // of the records that have any
        std::deque<ReplacementInfo> shared;
        const ReplacementInfo* currentShared = nullptr;  // nil while `info` may differ from the last of `shared`
        std::array<std::array<const ReplacementInfo*, 2>, 2> variants{};  // of the last of `shared`, by their flags
        bool isFinalised = false;

        BaseProgressBar* progressBar = nullptr;
        int32_t progressStart = 0;
        int32_t progressEnd = 0;
    };

    Content fContent;
};

const Factory<ReplaceAllTextData> kFactory(kReplaceAllTextDataImpl);

}  // namespace
