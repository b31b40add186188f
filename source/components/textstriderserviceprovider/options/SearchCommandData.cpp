/*
 * Holds the data that find/change commands carry: the action, the results of text and object
 * searches, and the colours and tints to find or to set. The text and object classes share a
 * template that keeps status, replace count and an optional strider, and each adds what it found.
 * A strider set on the command is preferred; otherwise one is looked up when it is asked for. The
 * colour data is filled from attribute lists, one call for the find side and one for the change
 * side.
 */
#include "IFindChangeAction.h"
#include "IFindChangeCmdData.h"
#include "IFindChangeColorData.h"
#include "IFindChangeOptions.h"
#include "IObjectFindChangeCmdData.h"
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

/// What the data of the text and of the object commands have in common.
template <class Interface, class Strider>
class StriderCmdData : public CZQUnknown<Interface> {
public:
    using CZQUnknown<Interface>::CZQUnknown;

    FindChangeResult GetStatus() const override { return fStatus; }
    void SetStatus(FindChangeResult status) override { fStatus = status; }
    int32_t GetReplaceCount() const override { return fReplaceCount; }
    void SetReplaceCount(int32_t count) override { fReplaceCount = count; }

protected:
    void SetStrider(IZQUnknown* strider) { fStrider = InterfacePtr<IZQUnknown>::Share(strider); }

    // A strider that was set decides the result alone: if it does not offer the wanted interface,
    // the session's provider is not tried instead. The session lookup is repeated on each call and
    // its result is not stored, so a strider set later takes effect at once.
    InterfacePtr<Strider> QueryOwnOrSessionStrider(ServiceID service, ClassID providerClass) const {
        if (fStrider) return InterfacePtr<Strider>(fStrider);
        const auto registry = QuerySessionInterface<IJ7ServiceRegistry>();
        // Without a registry there is nothing to ask, so this case has to return before the lookup
        // below.
        if (!Assert(registry, "FindChangeCmdData - missing IID_IJ7SERVICEREGISTRY at session")) return nullptr;
        const auto provider = registry->QueryServiceProviderByClassID(service, providerClass);
        Assert(provider, "FindChangeCmdData - missing kTextStriderServiceProviderBoss at session");
        return InterfacePtr<Strider>(provider);
    }

private:
    FindChangeResult fStatus = kFindChangeNoResult;
    int32_t fReplaceCount = 0;
    InterfacePtr<IZQUnknown> fStrider;
};

class FindChangeCmdData final : public StriderCmdData<IFindChangeCmdData, ITextStrider> {
public:
    using StriderCmdData::StriderCmdData;

    const FoundRange& GetFoundRange() const override { return fFound; }
    // The three values are replaced together, so story and range always come from the same call.
    // The order of start and end is not checked.
    void SetFoundRange(const UIDRef& story, TextIndex start, TextIndex end) override { fFound = {story, start, end}; }
    void SetTextStrider(IZQUnknown* strider) override { SetStrider(strider); }
    InterfacePtr<ITextStrider> QueryTextStrider() const override {
        return QueryOwnOrSessionStrider(kTextStriderService, kTextStriderServiceProviderBoss);
    }

private:
    FoundRange fFound;
};

class ObjectFindChangeCmdData final : public StriderCmdData<IObjectFindChangeCmdData, IObjectStrider> {
public:
    using StriderCmdData::StriderCmdData;

    const UIDRef& GetFoundItem() const override { return fFoundItem; }
    void SetFoundItem(const UIDRef& item) override { fFoundItem = item; }
    ResultCounts GetResultCounts() const override { return fCounts; }
    void SetResultCounts(ResultCounts counts) override { fCounts = counts; }
    void SetObjectStrider(IZQUnknown* strider) override { SetStrider(strider); }
    InterfacePtr<IObjectStrider> QueryObjectStrider() const override {
        return QueryOwnOrSessionStrider(kObjectStriderService, kObjectStriderServiceProviderBoss);
    }

private:
    UIDRef fFoundItem;
    ResultCounts fCounts;
};

class FindChangeColorData final : public CZQUnknown<IFindChangeColorData> {
public:
    using CZQUnknown::CZQUnknown;

    // An exact tint wins over a range, and a range needs both bounds. With bounds 20 and 60 and no
    // exact tint, the mode becomes kTintModeRange with these limits; with only the lower bound,
    // tint and mode keep the values they had. The colour is set in every case, to kInvalidUID when
    // there is no swatch.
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

    // The change side has no range: the two bound attributes are not looked at, and without an
    // exact tint its tint and mode stay as they were.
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
    // The database comes from the options even when the list is null, so `options` must not be
    // null while `list` may be.
    static UIDRef SwatchOf(const AttributeBossList* list, const IFindChangeOptions* options) {
        return {options->GetUIDAttrDB(), list ? list->GetOr(kColorQuerySwatchBoss, kInvalidUID) : kInvalidUID};
    }
    // Null means that the attribute is absent, which differs from a tint of zero; callers
    // therefore test the pointer and not the value.
    static const ZQReal* TintOf(const AttributeBossList* list, ClassID attribute) {
        return list ? list->Get<ZQReal>(attribute) : nullptr;
    }

    const Values& GetValues() const override { return fValues; }
    Values& EditValues() override { return fValues; }

    // The only state of the class, handed out whole by the two accessors above.
    Values fValues;
};

const Factory<FindChangeAction> kActionFactory(kFindChangeActionImpl);
const Factory<FindChangeCmdData> kCmdDataFactory(kFindChangeCmdDataImpl);
const Factory<ObjectFindChangeCmdData> kObjectDataFactory(kObjectFindChangeCmdDataImpl);
const Factory<FindChangeColorData> kColorDataFactory(kFindChangeColorDataImpl);

}  // namespace
