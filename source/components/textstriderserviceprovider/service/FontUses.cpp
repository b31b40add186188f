/*
 * Finds the runs of a story that use a font and builds the attributes that replace it there. Two
 * tables drive this: one of font and style attributes that a run carries itself, and one of
 * character styles that lists apply. The first serves both finding and changing, the second only
 * finding, so a run can be a hit and yet not be changeable. The font to find is converted to the
 * story's database once, in the constructor, while the new font is imported only when change lists
 * are built.
 */
#include "service/FontUses.h"

#include <algorithm>

#include "host/attribute/Resources.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/Session.h"
#include "search/FormatSearch.h"

using FindChangeStriderUtils::StyleNameTest;

namespace {

constexpr int32_t kBulletedList = 1;
constexpr int32_t kNumberedList = 2;
constexpr int32_t kCustomKenten = 11;

/// Holds where the attribute has the value; without an attribute, everywhere.
struct Condition {
    ClassID attribute;
    AttributeValue value;

    // A run that lacks the attribute altogether fails the condition, just as one with another
    // value does.
    bool HoldsIn(const AttributeBossList& run) const {
        const AttributeValue* actual = run.Find(attribute);
        return !attribute || (actual && *actual == value);
    }
};

// The last member points to the list of FontChangeLists that receives the change. The bullet font
// goes to the paragraph list, the other pairs go to the character list.
struct FontPair {
    ClassID font;
    ClassID style;
    Condition condition;
    AttributeBossList FontChangeLists::*list;
};

// It names no change list, because a font that comes through such a style is found but not
// replaced.
struct ListStyle {
    ClassID characterStyle;
    Condition condition;
};

// clang-format off
const FontPair kFontPairs[] = {
    {kTextAttrFontUIDBoss,       kTextAttrFontStyleBoss,       {},                                       &FontChangeLists::character},
    {kTextAttrBulletFontUIDBoss, kTextAttrBulletFontStyleBoss, {kTextAttrListTypeBoss, kBulletedList},   &FontChangeLists::paragraph},
    {kTextAttrRubyFontUIDBoss,   kTextAttrRubyFontStyleBoss,   {kTextAttrRubyOnBoss, true},              &FontChangeLists::character},
    {kTextAttrKentenFontUIDBoss, kTextAttrKentenFontStyleBoss, {kTextAttrKentenKindBoss, kCustomKenten}, &FontChangeLists::character},
};

const ListStyle kListStyles[] = {
    {kTextAttrBulletCharStyleBoss,    {kTextAttrListTypeBoss, kBulletedList}},
    {kTextAttrNumberingCharStyleBoss, {kTextAttrListTypeBoss, kNumberedList}},
};
// clang-format on

std::vector<ClassID> ListExaminedClasses() {
    std::vector<ClassID> classes;
    for (const FontPair& pair : kFontPairs)
        classes.insert(classes.end(), {pair.font, pair.style, pair.condition.attribute});
    // The conditions of these styles are not added, because the list type they test already comes
    // in with the bullet pair. A new style with another condition attribute would need that
    // attribute listed as well.
    for (const ListStyle& style : kListStyles) classes.push_back(style.characterStyle);
    // The first pair has no condition and contributes an invalid class. Four pairs of three and
    // two styles make 14 entries, of which 13 remain.
    std::erase(classes, kInvalidClass);
    return classes;
}

// Objects of one source file are initialized in the order of their definitions, so this has to
// stay below both tables.
const std::vector<ClassID> kExaminedClasses = ListExaminedClasses();

}  // namespace

// Only the family depends on the database; the style is a name and passes through unchanged.
FontChoice ConvertFont(const FontChoice& font, IDataBase* database, WhenMissing whenMissing) {
    return {{database, QuerySessionInterface<IImportService>()->Convert(font.family, database, whenMissing)},
            font.style};
}

FontUses::FontUses(const ITextModel* story, const FontChoice& font)
    : fStory(story), fFont(ConvertFont(font, GetDataBase(story), WhenMissing::kDrop)) {}

std::optional<AttributeRun> FontUses::FindFontInRange(RangeData range) const {
    // The story's database lacks the font, so no run of the story can use it.
    if (!fFont.family) return std::nullopt;
    // The test below overwrites this with each run it sees. The result is right because the scan
    // ends at the first run that passes, which leaves the values of the hit.
    AttributeBossList values;
    const auto find = [&](RangeData part) {
        return FindChangeStriderUtils::FindAttributeRun(fStory, kExaminedClasses, part, ScanDirection::kForward,
                                                        [&](const AttributeBossList& run) {
                                                            values = run;
                                                            return IsUsedIn(run);
                                                        });
    };
    std::optional<RangeData> hit = range.IsEmpty() ? std::nullopt : find(range);
    // In a thread that spans 0 to 20 the closing character is at 19, and a range of 5 to 19 does
    // not include it. When nothing else matched, that position is tested as the empty range 19 to
    // 19. An empty range skips the first search but can still hit here.
    if (!hit && range.end == fStory->GetSpan(range.end).end - 1) hit = find({range.end, range.end});
    return hit ? std::optional(AttributeRun{*hit, std::move(values)}) : std::nullopt;
}

bool FontUses::IsChangeable(const AttributeBossList& run) const {
    return std::ranges::any_of(kFontPairs, [&](const FontPair& pair) {
        // The font alone is not enough: a run may carry a bullet font while its paragraph is no
        // bulleted list, and then nothing visible uses it.
        return MatchesFontPair(run, pair.font, pair.style) && pair.condition.HoldsIn(run);
    });
}

// Takes all the pairs that match, not just the first, so text and ruby in the same font change
// together. The test is the one of IsChangeable; for a run that fails it both lists stay empty.
FontChangeLists FontUses::BuildFontChangeLists(const AttributeBossList& run, const FontChoice& change) const {
    FontChangeLists lists;
    for (const FontPair& pair : kFontPairs) {
        if (!MatchesFontPair(run, pair.font, pair.style) || !pair.condition.HoldsIn(run)) continue;
        (lists.*pair.list)
            .Set(pair.font, ConvertFont(change, GetDataBase(fStory), WhenMissing::kImport).family.GetUID());
        (lists.*pair.list).Set(pair.style, FontStyleValue{change.style});
    }
    return lists;
}

bool FontUses::MatchesFontPair(const AttributeBossList& attributes, ClassID font, ClassID style) const {
    const auto* styleValue = attributes.Get<FontStyleValue>(style);
    // Comparing UIDs works only because the constructor has converted the font to the story's
    // database. A run without a style value does not match, whatever its family.
    if (!styleValue || attributes.GetOr(font, kInvalidUID) != fFont.family.GetUID()) return false;
    // Two different style names also count as equal if both pass StyleNameTest; one of them
    // passing is not enough.
    return styleValue->name == fFont.style || (StyleNameTest(styleValue->name) && StyleNameTest(fFont.style));
}

bool FontUses::StyleUsesFont(const AttributeBossList& run, ClassID characterStyle) const {
    // A run without such a style gives an invalid UID, hence no style object and no use of the
    // font.
    const InterfacePtr<IStyleAttributes> style(GetDataBase(fStory), run.GetOr(characterStyle, kInvalidUID));
    return style && MatchesFontPair(style->GetAttributes(), kTextAttrFontUIDBoss, kTextAttrFontStyleBoss);
}

// Wider than IsChangeable: a numbered list whose numbers get the font from their character style
// is a hit, although there is nothing to change in the run.
bool FontUses::IsUsedIn(const AttributeBossList& run) const {
    return IsChangeable(run) || std::ranges::any_of(kListStyles, [&](const ListStyle& style) {
               return style.condition.HoldsIn(run) && StyleUsesFont(run, style.characterStyle);
           });
}
