/*
 * Turns the find options into a list of stages and runs them over a range to get one hit at a
 * time. The constructor checks its input, settles the direction and lets StageBuilder read the
 * options; a failed check leaves the list empty, and Find then reports nothing. In Find, each
 * stage searches only inside the hit of the stage before it, and when one fails, the search
 * resumes behind the part that it was given.
 */
#include "search/StorySearch.h"

#include "IFindChangeOptions.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/Assert.h"
#include "host/core/ObjectModel.h"
#include "host/text/IArabicSearchOptions.h"
#include "search/CharacterTypes.h"
#include "search/FormatSearch.h"
#include "search/GlyphSearch.h"
#include "search/GrepSearch.h"
#include "search/LiteralSearcher.h"
#include "search/OptionPredicates.h"
#include "search/RunSearch.h"

using namespace FindChangeStriderUtils;

namespace {

/// Turns the options into the stages of a search.
class StageBuilder {
public:
    using Stage = StorySearch::Stage;

    StageBuilder(const ITextModel* model, IFindChangeOptions* options, ScanDirection direction)
        : fModel(model),
          fDataBase(GetDataBase(model)),
          fOptions(options),
          fMode(options->GetSearchMode()),
          fDirection(direction) {}

    // Format filters must come first: the text criterion searches inside what they leave, and
    // AddTextCriterion looks at fStages to learn whether a format is set. The builder is spent
    // afterwards, since the stages are moved out.
    std::vector<Stage> Build(const WideString& find, int32_t wildcardRun) && {
        if (IsGlyphSearch() && LacksGlyphFont()) return {};
        AddFormatFilters();
        AddTextCriterion(find, wildcardRun);
        return std::move(fStages);
    }

private:
    /// Adds a search that takes the story, its own arguments, the range and the direction.
    template <class Search, class... Arguments>
    void Add(Search search, Arguments... arguments) {
        // The arguments are captured by value, so the stage does not go back to the options later;
        // the story is held as a plain pointer.
        fStages.emplace_back(
            [search, model = fModel, direction = fDirection, arguments...](RangeData range, TextIndex /*refused*/) {
                return search(model, arguments..., range, direction);
            });
    }

    void AddFormatFilters() {
        if (HasFindCharacterStyle(fOptions)) Add(SearchForCharacterStyle, fOptions->GetFindCharStyle(fDataBase, fMode));
        if (HasFindParagraphStyle(fOptions)) Add(SearchForParagraphStyle, fOptions->GetFindParaStyle(fDataBase, fMode));
        if (HasFindAttributes(fOptions, fDataBase)) {
            Add(SearchForAttributes, *fOptions->GetFindAttributes(fDataBase, fMode));
        }
        if (UsesFindFontGroup(fOptions)) {
            Add(SearchForAttributesEqual, *fOptions->GetFindAttributes(fDataBase, fMode), fOptions->GetFindROSNames());
        }
    }

    void AddTextCriterion(const WideString& find, int32_t wildcardRun) {
        // Beside a format, a single wildcard stands for all the text in that format.
        const bool isFormatWildcard = !fStages.empty() && wildcardRun == 1 && !HasChangeString();
        // At most one text stage results. For a style with a single wildcard and no change string,
        // FindPlainTextRun takes the place of the wildcard search; if only formats are to change,
        // even that is left out and the formatted range itself is the hit.
        if (fMode == kTransliterateSearchMode) {
            Add(SearchForCharacterType, fOptions->GetFindCharType());
        } else if (IsGlyphSearch()) {
            Add(SearchForGlyph, fOptions->GetFindGlyphID());
        } else if (!HasFindString(fOptions) || isFormatWildcard) {
            // Replacing the text of such a hit must not take a table with it.
            if (!ChangesOnlyFormats()) Add(FindPlainTextRun);
        } else if (!find.empty()) {
            // An empty find string adds no stage, so the format filters decide alone.
            fStages.push_back(fMode == kGrepSearchMode ? MakeGrepStage(find) : MakeLiteralStage(find));
        }
    }

    bool IsGlyphSearch() const { return fMode == kGlyphSearchMode && HasFindGlyph(fOptions); }

    /// A font that the document lacks drops out of the format, and in any other font the ID is another glyph's.
    bool LacksGlyphFont() const {
        const auto namesFont = [this](IDataBase* database) {
            const AttributeBossList* format = fOptions->GetFindAttributes(database, fMode);
            return format && format->Has(kTextAttrFontUIDBoss);
        };
        return !UsesFindFontGroup(fOptions) && namesFont(fOptions->GetUIDAttrDB()) && !namesFont(fDataBase);
    }

    bool HasChangeString() const { return !fOptions->GetChangeString(fMode).empty(); }

    bool ChangesOnlyFormats() const {
        return !HasChangeString() && (HasChangeParagraphStyle(fOptions) || HasChangeCharacterStyle(fOptions) ||
                                      HasChangeAttributes(fOptions, fDataBase));
    }

    Stage MakeGrepStage(const WideString& pattern) const {
        const GrepSensitivity sensitivity{fOptions->GetWidthSensitive(fMode), fOptions->GetKanaSensitive(fMode)};
        // A std::function needs a callable that can be copied; through the shared pointer, copies
        // of the stage use the same searcher.
        return [searcher = std::make_shared<GrepSearcher>(fModel, pattern, sensitivity),
                isForward = fDirection == ScanDirection::kForward](RangeData range, TextIndex refusedEmptyAt) {
            return isForward ? searcher->FindFirst(range, refusedEmptyAt) : searcher->FindLast(range, refusedEmptyAt);
        };
    }

    /// Whatever the mode, literal text is matched with the text mode's settings.
    Stage MakeLiteralStage(const WideString& find) const {
        const InterfacePtr<IArabicSearchOptions> arabic(fOptions);
        // The Arabic options say what counts and the flags what is ignored, hence the negations.
        // Without that interface, diacritics count and kashidas do not.
        const TextSearchFlags flags{
            .caseSensitive = fOptions->GetCaseSensitive(kTextSearchMode),
            .widthSensitive = fOptions->GetWidthSensitive(kTextSearchMode),
            .kanaSensitive = fOptions->GetKanaSensitive(kTextSearchMode),
            .entireWord = fOptions->GetEntireWord(kTextSearchMode),
            .diacriticsInsensitive = arabic && !arabic->GetDiacritics(kTextSearchMode),
            .kashidasInsensitive = !arabic || !arabic->GetKashidas(kTextSearchMode),
        };
        return [searcher = LiteralSearcher(fModel, find, flags, fDirection)](RangeData range, TextIndex /*refused*/) {
            return searcher.Find(range);
        };
    }

    const ITextModel* fModel;
    IDataBase* fDataBase;
    IFindChangeOptions* fOptions;
    FindChangeSearchMode fMode;
    ScanDirection fDirection;
    std::vector<Stage> fStages;
};

/// Narrows `range` stage by stage. When a stage finds nothing, `range` is what that stage searched.
bool PassesStages(const std::vector<StorySearch::Stage>& stages, RangeData& range, TextIndex refusedEmptyAt) {
    return std::ranges::all_of(stages, [&](const StorySearch::Stage& stage) {
        const auto hit = stage(range, refusedEmptyAt);
        if (hit) range = *hit;
        return hit.has_value();
    });
}

}  // namespace

StorySearch::StorySearch(const ITextModel* model, const WideString& find, IFindChangeOptions* options,
                         int32_t wildcardRun) {
    if (!Assert(options, "Fail to obtain a find change option interface")) return;
    const FindChangeSearchMode mode = options->GetSearchMode();
    if (!model || !options->HasFindCriteria(GetDataBase(model), mode)) return;
    // The direction must be settled before the builder copies it into the stages, because Find
    // uses the same value to choose the rest of the range.
    if (options->GetSearchBackwards(mode)) fDirection = ScanDirection::kBackward;
    fStages = StageBuilder(model, options, fDirection).Build(find, wildcardRun);
}

std::optional<RangeData> StorySearch::Find(RangeData range, TextIndex refusedEmptyAt) const {
    // An empty list would pass PassesStages, so without this check a search with nothing to look
    // for would return the whole range as a hit.
    if (fStages.empty()) return std::nullopt;
    do {
        // Suppose that, searching forward in 0 to 100, the style filter keeps 10 to 20 and the
        // text stage finds nothing there. Then narrowed is 10 to 20 and the search goes on behind
        // it, so a later stretch in that style is still reached. The first pass runs even on a
        // range without text, where a GREP pattern can have an empty hit.
        RangeData narrowed = range;
        if (PassesStages(fStages, narrowed, refusedEmptyAt)) return narrowed;
        range = RestBehind(range, narrowed, fDirection);
    } while (HoldsText(range));
    return std::nullopt;
}
