#include "attribute/AttributeValueInterfaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/attribute/EnumAttributes.h"
#include "host/core/StringUtils.h"

namespace standin {
namespace {

/// How a value interface's type is kept in an AttributeValue. `current` is the value that is replaced.
template <class T>
struct Conversion {
    static T From(const AttributeValue& value) {
        const T* held = std::get_if<T>(&value);
        return held ? *held : T{};
    }
    static AttributeValue To(const T& value, const AttributeValue&) { return value; }
};

template <>
struct Conversion<int16_t> {
    static int16_t From(const AttributeValue& value) { return static_cast<int16_t>(Conversion<int32_t>::From(value)); }
    static AttributeValue To(int16_t value, const AttributeValue&) { return int32_t{value}; }
};

template <class Enum>
requires std::is_enum_v<Enum>
struct Conversion<Enum> {
    static Enum From(const AttributeValue& value) { return static_cast<Enum>(Conversion<int32_t>::From(value)); }
    static AttributeValue To(Enum value, const AttributeValue&) { return static_cast<int32_t>(value); }
};

/// A stroke type, corner effect or line end shows as the class of its built-in kind.
template <>
struct Conversion<ClassID> {
    static ClassID From(const AttributeValue& value) {
        if (const auto* stroke = std::get_if<StrokeTypeValue>(&value)) return stroke->kind;
        const ClassID* held = std::get_if<ClassID>(&value);
        return held ? *held : kInvalidClass;
    }
    static AttributeValue To(ClassID value, const AttributeValue& current) {
        if (std::holds_alternative<StrokeTypeValue>(current)) return StrokeTypeValue{value, kInvalidUID};
        return value;
    }
};

/// The base of the adapters: the boss's IAttributeData holds the value.
template <class Interface>
class ValueAdapterBase : public CZQUnknown<Interface> {
public:
    using CZQUnknown<Interface>::CZQUnknown;

protected:
    AttributeValue GetValue() const { return InterfacePtr<IAttributeData>(this)->Get(); }
    void SetValue(AttributeValue value) { InterfacePtr<IAttributeData>(this)->Set(std::move(value)); }
};

template <class Interface>
class ValueAdapter final : public ValueAdapterBase<Interface> {
public:
    using T = typename Interface::Value;
    using ValueAdapterBase<Interface>::ValueAdapterBase;

    T Get() const override { return Conversion<T>::From(this->GetValue()); }
    void Set(const T& value) override { this->SetValue(Conversion<T>::To(value, this->GetValue())); }
};

int32_t RoundAxis(ZQReal axis) {
    constexpr ZQReal kLowest = std::numeric_limits<int32_t>::min();
    constexpr ZQReal kHighest = std::numeric_limits<int32_t>::max();
    return std::isnan(axis) ? 0 : static_cast<int32_t>(std::lround(std::clamp(axis, kLowest, kHighest)));
}

class FontStyleAdapter final : public ValueAdapterBase<ITextAttrFontStyle> {
public:
    using ValueAdapterBase::ValueAdapterBase;

    ZQString GetFontStyleName() const override { return Style().name; }
    int32_t CountDesignAxes() const override { return Length(Style().designAxes); }
    std::vector<int32_t> GetDesignAxes() const override {
        std::vector<int32_t> axes;
        std::ranges::transform(Style().designAxes, std::back_inserter(axes), RoundAxis);
        return axes;
    }
    void SetFontStyleName(const ZQString& name, int32_t) override {
        FontStyleValue style = Style();
        style.name = name;
        SetValue(std::move(style));
    }
    void SetDesignAxes(std::span<const int32_t> axes) override {
        FontStyleValue style = Style();
        style.designAxes.assign(axes.begin(), axes.end());
        SetValue(std::move(style));
    }

private:
    FontStyleValue Style() const { return Conversion<FontStyleValue>::From(GetValue()); }
};

class OpacityStopsAdapter final : public ValueAdapterBase<IOpacityGradientStops> {
public:
    using ValueAdapterBase::ValueAdapterBase;

    int32_t CountStops() const override { return Length(Stops()); }
    ZQReal GetOpacity(int32_t stop) const override { return Field(stop, &OpacityStop::opacity); }
    ZQReal GetPosition(int32_t stop) const override { return Field(stop, &OpacityStop::position); }
    ZQReal GetMidpoint(int32_t stop) const override { return Field(stop, &OpacityStop::midpoint); }
    ZQReal GetMidpointRelativeLocation(int32_t stop) const override {
        return Field(stop, &OpacityStop::midpointRelativeLocation);
    }

    int32_t AddStop(int32_t index) override {
        constexpr OpacityStop kNewStop{.opacity = 100, .position = 0, .midpoint = 50};
        OpacityStops stops = Stops();
        const int32_t at = index < 0 || index > Length(stops) ? Length(stops) : index;
        stops.insert(stops.begin() + at, kNewStop);
        SetValue(std::move(stops));
        return at;
    }
    void SetOpacity(int32_t stop, ZQReal opacity) override { SetField(stop, &OpacityStop::opacity, opacity); }
    void SetPosition(int32_t stop, ZQReal position, bool limitToRange) override {
        constexpr ZQReal kFirst = 0;
        constexpr ZQReal kLast = 100;
        SetField(stop, &OpacityStop::position, limitToRange ? std::clamp(position, kFirst, kLast) : position);
    }
    void SetMidpoint(int32_t stop, ZQReal midpoint) override { SetField(stop, &OpacityStop::midpoint, midpoint); }
    void SetMidpointRelativeLocation(int32_t stop, ZQReal location) override {
        SetField(stop, &OpacityStop::midpointRelativeLocation, location);
    }

private:
    OpacityStops Stops() const { return Conversion<OpacityStops>::From(GetValue()); }

    ZQReal Field(int32_t stop, ZQReal OpacityStop::*field) const {
        const OpacityStops stops = Stops();
        return stop >= 0 && stop < Length(stops) ? stops[stop].*field : 0;
    }

    void SetField(int32_t stop, ZQReal OpacityStop::*field, ZQReal value) {
        OpacityStops stops = Stops();
        if (stop < 0 || stop >= Length(stops)) return;
        stops[stop].*field = value;
        SetValue(std::move(stops));
    }
};

template <class... Interfaces>
std::vector<InterfaceDefinition> Adapters() {
    return {Host<ValueAdapter<Interfaces>>()...};
}

constexpr InterfaceDefinition kEnumInterfaces[] = {
    Host<ValueAdapter<ITextAttrAlign>>(),
    Host<ValueAdapter<ITextAttrBalanceStyle>>(),
    Host<ValueAdapter<ITextAttrBreakBeforeMode>>(),
    Host<ValueAdapter<ITextAttrCapitalMode>>(),
    Host<ValueAdapter<ITextAttrFigureStyle>>(),
    Host<ValueAdapter<ITextAttrListType>>(),
    Host<ValueAdapter<ITextAttrOTPosForm>>(),
    Host<ValueAdapter<ITextAttrPositionMode>>(),
    Host<ValueAdapter<ITextAttrUnderlineMode>>(),
    Host<ValueAdapter<ITextAttrRubyAlign>>(),
    Host<ValueAdapter<ITextAttrRubyOverhang>>(),
    Host<ValueAdapter<ITextAttrKinsokuType>>(),
    Host<ValueAdapter<ITextAttrKinsokuHangType>>(),
    Host<ValueAdapter<ITextAttrLeadingModel>>(),
    Host<ValueAdapter<ITextAttrGridAlignment>>(),
    Host<ValueAdapter<ITextAttrRubyAdjustParent>>(),
    Host<ValueAdapter<ITextAttrGlyphForm>>(),
    Host<ValueAdapter<IKashidaAttr>>(),
    Host<ValueAdapter<IDigitsAttr>>(),
    Host<ValueAdapter<IParagraphDirAttr>>(),
    Host<ValueAdapter<IJustifMethodAttr>>(),
    Host<ValueAdapter<IDiacVPosAttr>>(),
    Host<ValueAdapter<IDirOverrideAttr>>(),
};

std::vector<InterfaceDefinition> EnumInterface(ZQIID iid) {
    const auto found = std::ranges::find(kEnumInterfaces, iid, &InterfaceDefinition::iid);
    if (found == std::end(kEnumInterfaces)) return {};
    return {*found};
}

}  // namespace

std::vector<InterfaceDefinition> DefineValueInterfaces(const ValueType& type) {
    // clang-format off
    switch (type.kind) {
        case ValueKind::kBool:          return Adapters<ITextAttrBoolean, IGraphicAttrBoolean>();
        case ValueKind::kInt16:         return Adapters<ITextAttrInt16, IGraphicAttrInt16>();
        case ValueKind::kInt32:         return Adapters<ITextAttrInt32, IGraphicAttrInt32>();
        case ValueKind::kEnum:          return EnumInterface(type.enumInterface);
        case ValueKind::kReal:          return Adapters<ITextAttrRealNumber, IGraphicAttrRealNumber>();
        case ValueKind::kString:        return Adapters<ITextAttrString>();
        case ValueKind::kPoint:         return Adapters<IGraphicAttrPoint>();
        case ValueKind::kClass:         return Adapters<ITextAttrClassID, IGraphicAttrClassID, ITextAttrNumberingStyle>();
        case ValueKind::kStrokeType:    return Adapters<ITextAttrStrokeType, ITextAttrClassID, IGraphicAttrClassID>();
        case ValueKind::kReference:     return Adapters<ITextAttrUID, IGraphicAttrUID>();
        case ValueKind::kReferenceList: return Adapters<ITextAttrUIDList>();
        case ValueKind::kFontStyle:     return {Host<FontStyleAdapter>()};
        case ValueKind::kBulletChar:    return Adapters<ITextAttrBulletChar>();
        case ValueKind::kRestartPolicy: return Adapters<ITextAttrRestartPolicy>();
        case ValueKind::kOpacityStops:  return {Host<OpacityStopsAdapter>()};
        case ValueKind::kFeatureList:
        case ValueKind::kGlyph:         return {};
    }
    // clang-format on
    return {};
}

}  // namespace standin
