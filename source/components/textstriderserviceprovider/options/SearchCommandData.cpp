#include "IFindChangeAction.h"
#include "IFindChangeCmdData.h"
#include "IFindChangeColorData.h"
#include "IFindChangeOptions.h"
#include "ITextStrider.h"
#include "StriderLookup.h"
#include "TextStriderImplementationIDs.h"
#include "host/attribute/TextAttributeIDs.h"
#include "plugins/FactoryRecord.h"

namespace {

class FindChangeAction final : public CZQUnknown<IFindChangeAction> {
public:
    using CZQUnknown::CZQUnknown;

    void SetAction(FindChangeActionKind action) override { fAction = action; }
    FindChangeActionKind GetAction() const override { return fAction; }

private:
    FindChangeActionKind fAction = kNoAction;
};

class FindChangeCmdData final : public CZQUnknown<IFindChangeCmdData> {
public:
    using CZQUnknown::CZQUnknown;

    FindChangeResult GetStatus() const override { return fStatus; }
    void SetStatus(FindChangeResult status) override { fStatus = status; }
    const FoundRange& GetFoundRange() const override { return fFound; }
    void SetFoundRange(const UIDRef& story, TextIndex start, TextIndex end) override { fFound = {story, start, end}; }
    int32_t GetReplaceCount() const override { return fReplaceCount; }
    void SetReplaceCount(int32_t count) override { fReplaceCount = count; }
    void SetTextStrider(IZQUnknown* strider) override { fStrider = InterfacePtr<IZQUnknown>::Share(strider); }

    InterfacePtr<ITextStrider> QueryTextStrider() const override {
        if (fStrider) return InterfacePtr<ITextStrider>(fStrider);
        const auto registry = QuerySessionInterface<IJ7ServiceRegistry>();
        if (!Assert(registry, "FindChangeCmdData - missing IID_IJ7SERVICEREGISTRY at session")) return nullptr;
        const auto provider =
            registry->QueryServiceProviderByClassID(kTextStriderService, kTextStriderServiceProviderBoss);
        Assert(provider, "FindChangeCmdData - missing kTextStriderServiceProviderBoss at session");
        return InterfacePtr<ITextStrider>(provider);
    }

private:
    FindChangeResult fStatus = kFindChangeNoResult;
    FoundRange fFound;
    int32_t fReplaceCount = 0;
    InterfacePtr<IZQUnknown> fStrider;
};

class FindChangeColorData final : public CZQUnknown<IFindChangeColorData> {
public:
    using CZQUnknown::CZQUnknown;

    void SetFindFromAttributes(const AttributeBossList* list, const IFindChangeOptions* options) override {
        SetFindColor(SwatchOf(list, options));
        const ZQReal* lower = TintOf(list, kColorQueryTintFromBoss);
        const ZQReal* upper = TintOf(list, kColorQueryTintToBoss);
        if (const ZQReal* exact = TintOf(list, kColorQueryTintBoss)) {
            SetFindTint(*exact);
            SetFindTintMode(kTintModeExact);
        } else if (lower && upper) {
            SetFindTintLower(*lower);
            SetFindTintUpper(*upper);
            SetFindTintMode(kTintModeRange);
        }
    }

    void SetChangeFromAttributes(const AttributeBossList* list, const IFindChangeOptions* options) override {
        SetChangeColor(SwatchOf(list, options));
        if (const ZQReal* tint = TintOf(list, kColorQueryTintBoss)) {
            SetChangeTint(*tint);
            SetChangeTintMode(kTintModeExact);
        }
    }

    InterfacePtr<IColorSearchStrider> QueryColorSearchStrider() const override {
        if (fValues.strider) return InterfacePtr<IColorSearchStrider>(fValues.strider);
        return QueryStrider<IColorSearchStrider>(kColorSearchStriderService, kColorSearchStriderServiceProviderBoss);
    }

private:
    static UIDRef SwatchOf(const AttributeBossList* list, const IFindChangeOptions* options) {
        return {options->GetUIDAttrDB(), list ? list->GetOr(kColorQuerySwatchBoss, kInvalidUID) : kInvalidUID};
    }
    static const ZQReal* TintOf(const AttributeBossList* list, ClassID attribute) {
        return list ? list->Get<ZQReal>(attribute) : nullptr;
    }

    const Values& GetValues() const override { return fValues; }
    Values& EditValues() override { return fValues; }

    Values fValues;
};

const Factory<FindChangeAction> kActionFactory(kFindChangeActionImpl);
const Factory<FindChangeCmdData> kCmdDataFactory(kFindChangeCmdDataImpl);
const Factory<FindChangeColorData> kColorDataFactory(kFindChangeColorDataImpl);

}  // namespace
