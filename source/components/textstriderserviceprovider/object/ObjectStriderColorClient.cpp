/*
 * Finds colours and tints on page items and replaces them one hit at a time. FindNext keeps its
 * place in fItem and fNextTest: it runs the remaining tests on the current item, and when they are
 * used up it takes the next item from the owner's object strider. An item with several matching
 * attributes therefore gives several hits over successive calls. Replace works on a hit passed
 * back in and does not move that place.
 */
#include <map>

#include "IObjectStriderColorClient.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Session.h"
#include "host/layout/PageItemAttributeIDs.h"
#include "host/layout/TransparencyAttributeIDs.h"
#include "object/ObjectWalk.h"
#include "object/ofc/OFCFactories.h"
#include "object/ofc/Swatches.h"
#include "plugins/FactoryRecord.h"

namespace {

/// Each colour attribute with its tint, if it has one. Hits on one item come in this order.
const std::map<ClassID, ClassID> ColorTintAttributeMap = [] {
    // The map sorts by its keys, so hits follow the order of the class ids and not the order
    // written here.
    std::map<ClassID, ClassID> tints{
        {kLinkedImageColorAttrBoss, {}},
        {kLinkedPDFColorAttrBoss, {}},
        {kLinkedEPSColorAttrBoss, {}},
        {kQRCodeColorAttrBoss, {}},
        {kStrokeColorAttrBoss, kStrokeTintAttrBoss},
        {kFillColorAttrBoss, kFillTintAttrBoss},
        {kGapColorAttrBoss, kGapTintAttrBoss},
        {kFootnoteRuleNewKindColorAttrBoss, kFootnoteRuleNewKindTintAttrBoss},
        {kFootnoteRuleContinuingKindColorAttrBoss, kFootnoteRuleContinuingKindTintAttrBoss},
        {kFootnoteRuleNewKindGapColorAttrBoss, kFootnoteRuleNewKindGapTintAttrBoss},
        {kFootnoteRuleContinuingKindGapColorAttrBoss, kFootnoteRuleContinuingKindGapTintAttrBoss},
        {kGraphicContentFillColorAttrBoss, kGraphicContentFillTintAttrBoss},
        {kVerticalRuleColorAttrBoss, kVerticalRuleTintAttrBoss},
    };
    for (const EffectAttributes& effect :
         {kDropShadowColorAttrs, kInnerShadowColorAttrs, kOuterGlowColorAttrs, kInnerGlowColorAttrs,
          kBevelEmbossHighlightColorAttrs, kBevelEmbossShadowColorAttrs, kSatinColorAttrs}) {
        for (const ClassID color : {effect.object, effect.stroke, effect.fill, effect.content}) tints[color] = {};
    }
    return tints;
}();

struct Criteria {
    UIDRef swatch;
    ColorTintMode tintMode = kTintModeNone;
    ZQReal tint = 0;
    ZQReal upperTint = 0;

    bool operator==(const Criteria&) const = default;
};

struct AttributeTest {
    ClassID attribute;
    std::unique_ptr<ObjectFCAttributeComparer> color;
    std::unique_ptr<ObjectFCAttributeComparer> tint;

    // Without a colour comparer nothing matches; without a tint comparer the colour decides alone.
    bool Matches(const UIDRef& item) const { return color && color->Compare(item) && (!tint || tint->Compare(item)); }
};

// Nil means that the tint is not tested: for an attribute without one, and for a mode that is
// neither range nor exact.
std::unique_ptr<ObjectFCAttributeComparer> CreateTintComparer(ClassID attribute, const Criteria& criteria) {
    if (!attribute) return nullptr;
    if (criteria.tintMode == kTintModeRange) return CreateRangeComparer(attribute, criteria.tint, criteria.upperTint);
    if (criteria.tintMode != kTintModeExact) return nullptr;
    // A full tint is stored in two ways, and only the range comparer knows both.
    if (IsSameReal(criteria.tint, kFullTintPercent)) {
        return CreateRangeComparer(attribute, kFullTintPercent, kFullTintPercent);
    }
    return CreateComparer(attribute, {.real = criteria.tint});
}

bool Apply(ClassID attribute, const OFCValueRecord& value, const UIDRef& item) {
    const std::unique_ptr<ObjectFCAttributeChanger> changer = CreateChanger(attribute, value);
    UIDList skipped(item.GetDataBase());
    // Success means that the change went through and the item was not skipped; Change has to run
    // before skipped is looked at.
    return changer && changer->Change(UIDList(item), &skipped) && skipped.IsEmpty();
}

class ObjectStriderColorClient final : public CZQUnknown<IObjectStriderColorClient> {
public:
    using CZQUnknown::CZQUnknown;

    ObjectColorHit FindNext(const IColorSearchStrider& owner, const IFindChangeColorData& data) override {
        do {
            while (fItem && fNextTest < fTests.size()) {
                const AttributeTest& test = fTests[fNextTest++];
                if (test.Matches(fItem)) return {fItem, test.attribute};
            }
            Advance(owner);
            // The criteria are read only here, so a change in them takes effect from the next
            // item, not in the middle of one.
            PrepareTests({data.GetFindColor(), data.GetFindTintMode(), data.GetFindTint(), data.GetFindTintUpper()});
        } while (fItem);
        return {};
    }

    bool Replace(const ObjectColorHit& hit, const IFindChangeColorData& data) override {
        const bool hasSwatch = data.GetChangeColor().GetUID() != kInvalidUID;
        // The swatch goes first, and if it fails the tint is left alone.
        if (hasSwatch && !Apply(hit.attribute, {.reference = data.GetChangeColor()}, hit.item)) return false;
        const auto tint = ColorTintAttributeMap.find(hit.attribute);
        const bool hasTint = tint != ColorTintAttributeMap.end() && data.GetChangeTintMode() != kTintModeNone;
        // Once the swatch is in, the result is true even if the tint fails; without a swatch the
        // tint decides, and with neither the result is false.
        return (hasTint && Apply(tint->second, {.real = data.GetChangeTint()}, hit.item)) || hasSwatch;
    }

    // Drops the item with its untried tests; the strider is not rewound, and the next FindNext
    // advances it.
    void Reset() override { fItem = kInvalidUIDRef; }
    bool IsDone() const override { return fDone; }

private:
    void Advance(const IColorSearchStrider& owner) {
        const auto options = QuerySessionPreferences<IFindChangeOptions>();
        const InterfacePtr<IObjectStrider> strider = owner.QueryObjectStrider();
        // Without preferences or a strider the search ends as if the walk were done.
        fItem = options && strider ? NextAcceptableItem(*strider, ItemFilter::Of(*options, kColorSearchMode))
                                   : kInvalidUIDRef;
        fDone = !fItem;
        fNextTest = 0;
    }

    void PrepareTests(const Criteria& criteria) {
        // Runs after every advance, so the comparers are rebuilt only when the criteria differ.
        // The check for an empty list covers the first call, whose criteria could equal the
        // default fCriteria.
        if (!fTests.empty() && criteria == fCriteria) return;
        fCriteria = criteria;
        fTests.clear();
        for (const auto& [color, tint] : ColorTintAttributeMap) {
            fTests.push_back(
                {color, CreateComparer(color, {.reference = criteria.swatch}), CreateTintComparer(tint, criteria)});
        }
    }

    Criteria fCriteria;
    std::vector<AttributeTest> fTests;  // for fCriteria
    UIDRef fItem;
    size_t fNextTest = 0;
    bool fDone = false;
};

const Factory<ObjectStriderColorClient> kFactory(kObjectStriderColorClientImpl);

}  // namespace
