#include "host/layout/ItemSettings.h"

#include <algorithm>

#include "core/BossTable.h"
#include "host/command/ICommand.h"
#include "host/core/ErrorUtils.h"
#include "host/text/ITextModel.h"
#include "host/text/OwnedItems.h"
#include "layout/ItemFields.h"
#include "layout/ItemProperties.h"
#include "layout/Layout.h"

namespace standin {
namespace {

/// Whatever belongs to one page item is stored with that item, where its object style can reach it. So the settings of
/// a text-frame object are those of its parent, and the settings of an anchor those of its child.
class OwnSettings : public CZQUnknown<IItemSettings> {
public:
    using CZQUnknown::CZQUnknown;

    AttributeValue Get(ClassID attribute) const final {
        const InterfacePtr<ItemProperties> store = QueryStore();
        if (!store) return {};
        return store->Get(FieldOf(attribute));
    }

    virtual InterfacePtr<ItemProperties> QueryStore() const { return InterfacePtr<ItemProperties>(this); }
};

class ParentSettings final : public OwnSettings {
public:
    using OwnSettings::OwnSettings;

    InterfacePtr<ItemProperties> QueryStore() const override {
        return {GetDataBase(this), InterfacePtr<IHierarchy>(this)->GetParentUID()};
    }
};

class ChildSettings final : public OwnSettings {
public:
    using OwnSettings::OwnSettings;

    InterfacePtr<ItemProperties> QueryStore() const override {
        const std::vector<UID>& children = InterfacePtr<IHierarchy>(this)->GetChildren();
        return {GetDataBase(this), children.empty() ? kInvalidUID : children.front()};
    }
};

constexpr ClassID kWrapOffsets[] = {kWrapTopOffsetAttrBoss, kWrapLeftOffsetAttrBoss, kWrapBottomOffsetAttrBoss,
                                    kWrapRightOffsetAttrBoss};
constexpr ClassID kColumnMeasures[] = {kColumnGutterAttrBoss, kColumnWidthAttrBoss, kMaxColumnWidthAttrBoss};

bool IsAmong(ClassID field, std::span<const ClassID> fields) {
    return std::ranges::find(fields, field) != fields.end();
}

bool MeansKeep(ClassID field, const AttributeValue& value) {
    if (field == kColumnCountAttrBoss) return IsSameValue(value, kKeepColumnCount);
    if (IsAmong(field, kColumnMeasures)) return IsSameValue(value, kKeepColumnMeasure);
    return IsAmong(field, kWrapOffsets) && IsSameValue(value, kKeepWrapOffset);
}

/// While the offsets are uniform the top one counts for all. Before one side changes, each gets that value of its own.
void SeparateWrapOffsets(const InterfacePtr<ItemProperties>& store, ItemProperties::KeptOverrides& kept) {
    if (!store->GetAs<bool>(kWrapUniformOffsetsAttrBoss)) return;
    const AttributeValue offset = store->Get(kWrapTopOffsetAttrBoss);
    for (const ClassID side : kWrapOffsets) kept.Set(store, side, offset);
    kept.Set(store, kWrapUniformOffsetsAttrBoss, false);
}

void StoreField(const UIDList& targets, ZQIID family, ClassID field, const AttributeValue& value) {
    const bool isWrapOffset = IsAmong(field, kWrapOffsets);
    auto kept = std::make_unique<ItemProperties::KeptOverrides>(targets.Length());
    for (const UID target : targets) {
        const InterfacePtr<OwnSettings> settings(targets.GetDataBase(), target, family);
        const InterfacePtr<ItemProperties> store = settings ? settings->QueryStore() : nullptr;
        if (!store) continue;
        if (isWrapOffset) SeparateWrapOffsets(store, *kept);
        kept->Set(store, field, value);
    }
    if (UndoLog::IsRecording() && !kept->IsEmpty()) UndoLog::Record(targets.GetDataBase(), std::move(kept));
}

template <const SettingsFamily& kFamily>
class SetSettingsCmd final : public Command {
public:
    using Command::Command;

    ZQString CreateName() const override { return "Change Object Settings"; }

    void Do() override {
        for (const auto& [field, value] : ToFields(InterfacePtr<IAttributeListData>(this)->Get())) {
            if (MeansKeep(field, value)) continue;
            if (!CanStore(field, value)) return ErrorUtils::ZQSetGlobalErrorCode(kFailure);
            StoreField(GetItemList(), kFamily.settings, field, value);
        }
    }
};

template <const ClassID& kText>
class SetExportTextCmd final : public Command {
public:
    using Command::Command;

    ZQString CreateName() const override { return "Change Export Text"; }

    void Do() override {
        StoreField(GetItemList(), kExportOptions.settings, kText, InterfacePtr<IStringData>(this)->Get());
    }
};

template <const SettingsFamily& kFamily>
BossDefinition CommandOf() {
    return {kFamily.command, {Host<SetSettingsCmd<kFamily>>(), Data<IAttributeListData>()}};
}

template <class Settings>
InterfaceDefinition Family(const SettingsFamily& family) {
    return Host<Settings>(family.settings);
}

const BossTable kItemBosses(kPageItemBosses, {Family<OwnSettings>(kGraphicAttributes),
                                              Family<OwnSettings>(kExportOptions), Family<OwnSettings>(kTextWrap)});
const BossTable kContentBosses(kGraphicBosses,
                               {Family<OwnSettings>(kGraphicAttributes), Family<ParentSettings>(kTextWrap)});

const BossTable kBosses{
    {kTextFrameBoss, {Family<OwnSettings>(kTextInsets)}},
    {kTextFrameObjectBoss,
     {Family<ParentSettings>(kTextFrameOptions), Family<ParentSettings>(kColumnOptions),
      Family<ParentSettings>(kBaselineOptions), Family<ParentSettings>(kFrameFootnoteOptions),
      Family<ParentSettings>(kVerticalRuleOptions)}},
    {kInlineAnchorBoss, {Family<ChildSettings>(kAnchoredSettings)}},
    {kQRCodeBoss, {Family<OwnSettings>(kQRCodeContent)}},
    {kTextStoryBoss, {Host<ItemProperties>(), Family<OwnSettings>(kStorySettings)}},
    {kDocWorkspaceBoss, {Host<ItemProperties>(), Family<OwnSettings>(kFootnoteOptions)}},

    CommandOf<kGraphicAttributes>(),
    CommandOf<kExportOptions>(),
    CommandOf<kTextWrap>(),
    CommandOf<kTextInsets>(),
    CommandOf<kTextFrameOptions>(),
    CommandOf<kColumnOptions>(),
    CommandOf<kBaselineOptions>(),
    CommandOf<kFrameFootnoteOptions>(),
    CommandOf<kVerticalRuleOptions>(),
    CommandOf<kStorySettings>(),
    CommandOf<kAnchoredSettings>(),
    CommandOf<kQRCodeContent>(),
    CommandOf<kFootnoteOptions>(),
    {kSetAltTextCmdBoss, {Host<SetExportTextCmd<kAltTextAttrBoss>>(), Data<IStringData>()}},
    {kSetActualTextCmdBoss, {Host<SetExportTextCmd<kActualTextAttrBoss>>(), Data<IStringData>()}},
};

}  // namespace
}  // namespace standin
