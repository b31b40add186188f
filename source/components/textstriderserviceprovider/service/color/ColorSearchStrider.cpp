/*
 * Merges two searches for a colour, one through page items and one through text, into a single
 * sequence of hits. FindNext advances whichever side has no hit waiting, reports one hit and keeps
 * the other for a later call. Progress lives in fSearch, which Start and Reset replace as a whole,
 * while fState tells which side the reported hit came from. Replace, CanChange and the getters
 * work on that reported hit, so their answers depend on the last FindNext. A search starts by
 * itself on the first FindNext, and afresh on the call after it has finished.
 */
#include <algorithm>
#include <span>

#include "IObjectStriderColorClient.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/StringUtils.h"
#include "host/layout/PageItems.h"
#include "host/ui/CAlert.h"
#include "host/ui/UsageLogging.h"
#include "object/AttributeBuilders.h"
#include "object/ObjectWalk.h"
#include "object/PageItemState.h"
#include "plugins/FactoryRecord.h"
#include "service/color/ColorHitAccess.h"
#include "service/color/ColorHitDescription.h"
#include "service/color/TextColorSide.h"
#include "strider/StriderServiceProvider.h"

namespace {

/// These are set for a whole document, so the user is asked before one is changed.
constexpr ClassID kFootnoteColorClasses[] = {
    kFootnoteRuleNewKindColorAttrBoss, kFootnoteRuleContinuingKindColorAttrBoss, kFootnoteRuleNewKindGapColorAttrBoss,
    kFootnoteRuleContinuingKindGapColorAttrBoss};

/// These lie in a character style, which a colour change leaves alone.
constexpr ClassID kListMarkerColorClasses[] = {kBulletsFillColorAttrBoss, kBulletsStrokeColorAttrBoss,
                                               kNumberingFillColorAttrBoss, kNumberingStrokeColorAttrBoss};

bool IsOneOf(ClassID attribute, std::span<const ClassID> classes) {
    return std::ranges::find(classes, attribute) != classes.end();
}

// A story counts as protected through its own lock, through its frame's lock or through the
// frame's layer. A story without an IItemLock interface counts as unlocked itself, but its frame
// is still checked.
bool IsProtectedStory(const UIDRef& story) {
    const InterfacePtr<IItemLock> lock(story);
    const UIDRef frame = GetContainerOfHit(story);
    return (lock && lock->IsLocked()) || IsItemLocked(frame) || IsOnLockedLayer(frame);
}

bool IsProtectedItem(const UIDRef& item) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    // Without session options this is false, so hidden items are protected by default.
    const bool includesHidden = options && options->GetIncludeHiddenLayers(kColorSearchMode);
    return (!includesHidden && IsItemHidden(item)) || IsItemLocked(item) || IsOnLockedLayer(item) ||
           IsInLockedStory(item);
}

class ColorSearchStrider final : public CZQUnknown<IColorSearchStrider> {
public:
    using CZQUnknown::CZQUnknown;

    // Ends with the text side's constructor, which stops any walk of the shared text strider.
    // Without options neither side is set up, yet the search still counts as started.
    void Start() override {
        fSearch = {.started = true};
        const auto options = QuerySessionPreferences<IFindChangeOptions>();
        if (!options) return;
        StartObjectSide(*options);
        fSearch.textSide = TextColorSide(QueryTextStrider(), *options, fTargetDocument);
    }

    void SetTargetDocument(const UIDRef& document) override { fTargetDocument = document; }

    ColorSearchStriderState FindNext(IFindChangeColorData* data) override {
        // Start replaces fSearch, so no hit of the earlier search can pass as pending below,
        // although fState still has its old value.
        if (!fSearch.started || IsFinished()) Start();
        // The hit of the side that was not reported last time is still pending.
        const bool isObjectPending = IsTextState() && fSearch.objectHit.item.ExistsInDB();
        // Say the objects offer item 210 and the text offers story 180: the text hit is reported,
        // item 210 stays pending, and the next call steps only the text side. ExistsInDB drops a
        // pending hit whose item has been deleted in the meantime, so that side is stepped again.
        const bool isTextPending = fState == kColorSearchObjectHit && fSearch.textHit.range.story.ExistsInDB();
        if (!isObjectPending) StepObjectSide(*data);
        if (!isTextPending) StepTextSide(*data);

        // Both hits must be up to date before the choice, and the counts, the log and the report
        // below all read the new fState.
        fState = ChooseState();
        // A hit is counted when it is reported, not when it is found, so one that stays pending
        // over several calls counts once.
        if (fState == kColorSearchObjectHit || IsTextState()) ++fSearch.hitCount;
        if (IsLinkedAssetHit()) ++fSearch.linkedAssetCount;
        if (fState == kColorSearchFinished) LogLinkedAssets();
        Report(*data);
        return fState;
    }

    // Does not consult CanChange, so a caller that respects locks has to ask that first. The
    // data's change state is written only after success; on failure it keeps its earlier value.
    bool Replace(IFindChangeColorData* data) override {
        if (!GetFoundItem()) return false;
        const bool applied =
            IsTextState() ? fSearch.textSide.Replace(*data) : fSearch.objectClient->Replace(fSearch.objectHit, *data);
        if (applied) data->SetChangeState(fState);
        return applied;
    }

    // Leaves fState and the target document alone. With the hits emptied, GetFoundItem has nothing
    // to return and Replace refuses, and the next FindNext starts over.
    void Reset() override {
        fSearch = {};
        if (const InterfacePtr<ITextStrider> strider = QueryTextStrider()) strider->Stop();
    }

    ColorSearchStriderState GetState() const override { return fState; }

    Quillara::TextRange GetTextHitRange() const override {
        const InterfacePtr<ITextStrider> strider = IsTextState() ? QueryTextStrider() : nullptr;
        // Read live from the strider, not from the stored text hit.
        return strider ? strider->GetClientSelection() : Quillara::TextRange();
    }

    UIDRef GetFoundItem() const override {
        if (IsTextState()) return fSearch.textHit.range.story;
        return fState == kColorSearchObjectHit ? fSearch.objectHit.item : kInvalidUIDRef;
    }

    // The attribute alone rules out linked assets and list markers, whatever `silent` says. A
    // silent call skips the footnote question and so lets footnote colours through.
    bool CanChange(bool silent) override {
        const ClassID attribute = GetHitAttribute();
        if (IsLinkedAssetHit() || IsOneOf(attribute, kListMarkerColorClasses)) return false;
        if (!silent && IsOneOf(attribute, kFootnoteColorClasses) && !ConfirmFootnoteColors()) return false;
        const UIDRef item = GetFoundItem();
        return item.ExistsInDB() && !(IsTextState() ? IsProtectedStory(item) : IsProtectedItem(item));
    }

    bool IsLinkedAssetHit() const override { return IsLinkedAssetColor(GetHitAttribute()); }
    InterfacePtr<ITextStrider> QueryTextStrider() const override { return ::QueryTextStrider(); }
    InterfacePtr<IObjectStrider> QueryObjectStrider() const override { return LookUpObjectStrider(); }

private:
    /// All that lasts from one Start to the next.
    struct Search {
        bool started = false;
        // Stays null when there is no object strider or no options; StepObjectSide then yields
        // empty hits.
        InterfacePtr<IObjectStriderColorClient> objectClient;
        TextColorSide textSide;
        ObjectColorHit objectHit;
        TextColorHit textHit;
        int32_t hitCount = 0;
        int32_t linkedAssetCount = 0;
        // Part of the search state, so a yes to the footnote question holds until the next Start
        // or Reset.
        bool footnoteColorsConfirmed = false;
    };

    bool IsTextState() const { return fState == kColorSearchTextHit || fState == kColorSearchTableHit; }
    bool IsFinished() const {
        return fSearch.objectClient && fSearch.objectClient->IsDone() && fSearch.textSide.IsDone();
    }
    ClassID GetHitAttribute() const {
        return fState == kColorSearchObjectHit ? fSearch.objectHit.attribute : fSearch.textHit.attribute;
    }

    void StartObjectSide(const IFindChangeOptions& options) {
        const InterfacePtr<IObjectStrider> strider = QueryObjectStrider();
        if (!strider) return;
        const FindChangeScope scope = options.GetScope(kColorSearchMode);
        // A target document overrides the scope. Without one, the default scope means all
        // documents, as it does on the text side.
        const bool isAllDocuments = !fTargetDocument && (scope == kAllDocumentsScope || scope == kDefaultScope);
        ObjectStriderOptions walk = MakeObjectStriderOptions(
            options, kColorSearchMode, isAllDocuments ? kObjectStriderAllDocuments : kObjectStriderDocument);
        walk.fTarget = fTargetDocument;
        strider->SetOptions(std::move(walk));
        fSearch.objectClient = CreateObject<IObjectStriderColorClient>(kObjectStriderColorClientBoss);
    }

    void StepObjectSide(const IFindChangeColorData& data) {
        const bool hasMore = fSearch.objectClient && !fSearch.objectClient->IsDone();
        fSearch.objectHit = hasMore ? fSearch.objectClient->FindNext(*this, data) : ObjectColorHit();
    }

    void StepTextSide(const IFindChangeColorData& data) {
        const auto options = QuerySessionPreferences<IFindChangeOptions>();
        // The options are read at each step, so a new object type takes effect in the middle of a
        // search. The comparison relies on the enum's order: kObjectTypeGraphicFrames and whatever
        // follows it leave text out.
        const bool hasMore =
            options && options->GetObjectType() < kObjectTypeGraphicFrames && !fSearch.textSide.IsDone();
        fSearch.textHit = hasMore ? fSearch.textSide.FindNext(data) : TextColorHit();
    }

    /// Of two hits, the one with the smaller UID goes first.
    ColorSearchStriderState ChooseState() const {
        if (IsFinished()) return kColorSearchFinished;
        const UID item = fSearch.objectHit.item.GetUID();
        const UID story = fSearch.textHit.range.story.GetUID();
        // With item 50 and story 50 the object goes first; with no item and story 70 the text hit
        // is taken.
        if (item && (!story || item <= story)) return kColorSearchObjectHit;
        // Reached when neither side has a hit but the two are not both done, as on the first call
        // of a search whose text walk finds nothing: that side counts as done only at its next
        // step.
        if (!story) return kColorSearchNothingFound;
        return fSearch.textHit.cells.IsEmpty() ? kColorSearchTextHit : kColorSearchTableHit;
    }

    // Fields that do not apply to the state keep their earlier values, so a reader has to look at
    // the search state before the found item or story.
    void Report(IFindChangeColorData& data) const {
        data.SetSearchState(fState);
        data.SetHitCount(fSearch.hitCount);
        if (GetFoundItem()) data.SetFoundAttributeClass(GetHitAttribute());
        if (fState == kColorSearchObjectHit) data.SetFoundItem(fSearch.objectHit.item);
        if (!IsTextState()) return;
        data.SetFoundStory(fSearch.textHit.range.story);
        data.SetFoundStart(fSearch.textHit.range.start);
        data.SetFoundEnd(fSearch.textHit.range.length);
        data.SetGridArea(fSearch.textHit.cells);
    }

    // Called only on reaching the finished state, so a search that is reset early logs nothing.
    void LogLinkedAssets() const {
        const auto statistics = QuerySessionInterface<IUsageStatistics>();
        if (fSearch.linkedAssetCount == 0 || !statistics || !statistics->IsEnabled()) return;
        statistics->LogEntry("LocateColor", "FoundLinkedAssetCount", std::to_string(fSearch.linkedAssetCount));
    }

    bool ConfirmFootnoteColors() {
        constexpr int32_t kContinueButton = 1;
        bool& confirmed = fSearch.footnoteColorsConfirmed;
        // Only a yes is remembered. After "Skip" the question comes up again at the next footnote
        // colour.
        confirmed = confirmed || CAlert::ModalAlert(StringUtils::Translate("kFootnoteColorAlert"), {"Continue", "Skip"},
                                                    kContinueButton) == kContinueButton;
        return confirmed;
    }

    Search fSearch;
    ColorSearchStriderState fState = kColorSearchNotStarted;
    UIDRef fTargetDocument;
};

using ColorSearchStriderServiceProvider = StriderServiceProvider<kColorSearchStriderService>;

const Factory<ColorSearchStrider> kStriderFactory(kColorSearchStriderImpl);
const Factory<ColorSearchStriderServiceProvider> kProviderFactory(kColorSearchStriderServiceProviderImpl);

}  // namespace
