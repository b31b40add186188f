/*
 * Finds text by its formatting: by character style, paragraph style or a list of attributes. The
 * style searches describe the text as pieces, each with a range and a verdict, and look for a run
 * of matching ones. The attribute searches step through the runs of the compose scanner and ask a
 * predicate about each. Character style and attribute searches also go through a memo that lives
 * as long as the thread and is given the strand's revision with each request.
 */
#include "search/FormatSearch.h"

#include "host/attribute/Resources.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/Assert.h"
#include "host/core/Locale.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/core/UnicodeClass.h"
#include "host/text/AutomaticStyles.h"
#include "host/text/ITextStrand.h"
#include "host/text/ITextUtils.h"
#include "search/RunSearch.h"

namespace FindChangeStriderUtils {
namespace {

/// The blocks of classes, first and last, that describe ruby.
constexpr std::pair<ClassID, ClassID> kRubyAttributeBlocks[] = {
    {ClassID(0x422C), ClassID(0x4246)},
    {ClassID(0x42B1), ClassID(0x42B3)},
};

// An empty range, such as a caret, has no pieces to walk. The piece at its position is tested
// instead, and a match gives back the empty range itself, not the run around it.
template <class PieceAt>
std::optional<RangeData> FindStyleRun(RangeData range, ScanDirection direction, PieceAt pieceAt) {
    if (!range.IsEmpty()) return FindRunOfPieces(range, direction, pieceAt);
    return pieceAt(LeadingPosition(range, direction)).matches ? std::optional(range) : std::nullopt;
}

RunPiece StylePieceAt(const ITextStrand& strand, StyleStrand kind, UID style, TextIndex position) {
    const StyleRun run = strand.GetStyleRun(kind, position);
    return {{run.start, run.end}, run.style == style};
}

std::optional<RangeData> FindCharacterStyleRun(const ITextModel* model, const ITextStrand& strand, UID style,
                                               RangeData range, ScanDirection direction) {
    const bool isRootStyle = GetResourceName({GetDataBase(model), style}) == kRootCharacterStyleName;
    const auto automaticStyles = UtilsBoss::QueryUtils<IAutomaticStyleUtils>();
    return FindStyleRun(range, direction, [&](TextIndex position) {
        const RunPiece own = StylePieceAt(strand, StyleStrand::kCharacter, style, position);
        // Automatic styles are consulted only if the character's own style differs and the root
        // style is not the one sought.
        if (own.matches || isRootStyle) return own;
        const AutomaticStyleRun automatic = automaticStyles->GetRunAt(model, position);
        // The verdict holds only where both runs last, so the piece is their overlap: an own run
        // {10, 30} and an automatic run {20, 50} give {20, 30}.
        return RunPiece{Intersection(own.range, automatic.range), std::ranges::count(automatic.styles, style) > 0};
    });
}

bool IsRubyAttribute(const AttributeBossList::Entry& entry) {
    return std::ranges::any_of(kRubyAttributeBlocks, [&](const auto& block) {
        // Both ends of a block belong to it: 0x4246 counts as ruby, 0x4247 does not.
        return block.first <= entry.attribute && entry.attribute <= block.second;
    });
}

// White space is dropped so that "Some Font" and "SomeFont" compare as equal; case still counts.
WideString StrippedFamilyName(IDataBase* database, UID family) {
    WideString name = ToWide(GetResourceName({database, family}));
    std::erase_if(name, UnicodeClass::IsWhiteSpace);
    return name;
}

/// The attributes that are looked for, and when those of a run count as the same.
class AttributeCriterion {
public:
    AttributeCriterion() = default;
    // The ruby test reads the member fWanted because the parameter has been moved from by then.
    // This relies on fWanted being declared before fNeedsRuby, as members are initialised in order
    // of declaration.
    AttributeCriterion(AttributeBossList wanted, IDataBase* database)
        : fWanted(std::move(wanted)),
          fDataBase(database),
          fNeedsRuby(WLocaleSetting::GetLocale().kind == LocaleKind::kJapanese &&
                     std::ranges::any_of(fWanted, IsRubyAttribute)) {}

    // The ruby flag is compared as well, since it depends on the locale and can differ for equal
    // lists.
    bool operator==(const AttributeCriterion& other) const {
        return fNeedsRuby == other.fNeedsRuby && fWanted.IsEqual(other.fWanted);
    }

    std::vector<ClassID> GetClasses() const {
        std::vector<ClassID> classes = fWanted.GetClasses();
        // IsMetBy reads the ruby switch from the run, so its class must be requested even if the
        // caller did not list it. The Has test avoids adding it twice.
        if (fNeedsRuby && !fWanted.Has(kTextAttrRubyOnBoss)) classes.push_back(kTextAttrRubyOnBoss);
        return classes;
    }

    // Every wanted attribute must be present in the run; a missing one fails before equivalence is
    // tried. Where ruby is needed, the run must also have ruby switched on, whatever its other
    // ruby values say.
    bool IsMetBy(const AttributeBossList& run) const {
        if (fNeedsRuby && !run.GetOr(kTextAttrRubyOnBoss, false)) return false;
        return std::ranges::all_of(fWanted, [&](const AttributeBossList::Entry& wanted) {
            const AttributeValue* value = run.Find(wanted.attribute);
            return value && (IsSameValue(wanted.value, *value) || IsEquivalent(wanted.attribute, run));
        });
    }

private:
    bool IsEquivalent(ClassID attribute, const AttributeBossList& run) const {
        if (attribute == kTextAttrFontStyleBoss) return NormalisedStyle(fWanted) == NormalisedStyle(run);
        if (attribute != kTextAttrFontUIDBoss) return false;
        // Two family UIDs may stand for the same family, so their names decide. An empty name
        // never matches, otherwise two families without a name would count as the same.
        const WideString name = StrippedFamilyName(fDataBase, fWanted.GetOr(attribute, kInvalidUID));
        return !name.empty() && name == StrippedFamilyName(fDataBase, run.GetOr(attribute, kInvalidUID));
    }

    // Both sides of a comparison pass through here. Plain style names are cleared, so two
    // different names that both count as plain become equal. The family check looks at fWanted,
    // not at `list`, so that the design axes are kept or dropped on both sides alike.
    FontStyleValue NormalisedStyle(const AttributeBossList& list) const {
        auto style = list.GetOr(kTextAttrFontStyleBoss, FontStyleValue{});
        if (StyleNameTest(style.name)) style.name.clear();
        // Design axes mean something only within one family.
        if (!fWanted.Has(kTextAttrFontUIDBoss)) style.designAxes.clear();
        return style;
    }

    AttributeBossList fWanted;
    IDataBase* fDataBase = nullptr;
    bool fNeedsRuby = false;
};

}  // namespace

std::optional<RangeData> SearchForCharacterStyle(const ITextModel* model, UID style, RangeData range,
                                                 ScanDirection direction) {
    const InterfacePtr<ITextStrand> strand(model);
    if (!strand || !style) return std::nullopt;
    // Per thread, as search/PerThreadCaches.h says.
    thread_local RunMemo<UID> memo;
    return memo.Find(strand->GetRevision(), style, range, direction,
                     [&] { return FindCharacterStyleRun(model, *strand, style, range, direction); });
}

// Unlike the character style search, this one considers no automatic styles and keeps no memo.
std::optional<RangeData> SearchForParagraphStyle(const ITextModel* model, UID style, RangeData range,
                                                 ScanDirection direction) {
    const InterfacePtr<ITextStrand> strand(model);
    if (!strand || !style) return std::nullopt;
    return FindStyleRun(range, direction, [&](TextIndex position) {
        return StylePieceAt(*strand, StyleStrand::kParagraph, style, position);
    });
}

std::optional<RangeData> SearchForAttributes(const ITextModel* model, const AttributeBossList& attributes,
                                             RangeData range, ScanDirection direction) {
    // An empty list has to stop here, because a criterion without attributes would be met by every
    // run.
    if (attributes.IsEmpty()) return std::nullopt;
    const AttributeCriterion criterion(attributes, GetDataBase(model));
    const auto search = [&] {
        return FindAttributeRun(model, criterion.GetClasses(), range, direction,
                                [&](const AttributeBossList& run) { return criterion.IsMetBy(run); });
    };
    const InterfacePtr<ITextStrand> strand(model);
    // Per thread, as search/PerThreadCaches.h says.
    thread_local RunMemo<AttributeCriterion> memo;
    // Without a strand there is no revision to give the memo, so the search runs directly.
    return strand ? memo.Find(strand->GetRevision(), criterion, range, direction, search) : search();
}

std::optional<RangeData> FindAttributeRun(const ITextModel* model, std::span<const ClassID> attributes, RangeData range,
                                          ScanDirection direction,
                                          const std::function<bool(const AttributeBossList&)>& isWanted) {
    const InterfacePtr<IComposeScanner> scanner(model);
    if (!Assert(scanner, "SearchForAttributes() -- fail to get IComposeScanner.")) return std::nullopt;

    // An empty range is widened by one character so that there is a run to read: {7, 7} becomes
    // {7, 8}. At the end of a story of length 7, clipping leaves nothing and the result is empty.
    RangeData rest = range.IsEmpty() ? RangeData{range.start, range.start + 1} : range;
    rest = Intersection(rest, {0, model->TotalLength()});
    while (HoldsText(rest)) {
        const AttributeRun run = scanner->GetAttributeRun(rest, attributes, direction);
        // A run without text would not shorten the rest, and the loop would never end.
        if (!Assert(HoldsText(run.range), "attributeLength > 0")) break;
        // Clipping to the caller's range, not to `rest`, undoes the widening: a caret at {7, 7}
        // comes back as {7, 7}. The first accepted run is returned as it is, without joining a
        // neighbour that would also be accepted.
        if (isWanted(run.attributes)) return Intersection(run.range, range);
        rest = RestBehind(rest, run.range, direction);
    }
    return std::nullopt;
}

bool StyleNameTest(std::string_view styleName) {
    return UtilsBoss::QueryUtils<ITextUtils>()->IsPlainStyleName(styleName);
}

}  // namespace FindChangeStriderUtils
