/*
 * Converts attributes, resource references and colours between JSON and typed values. Reading
 * follows the catalogue: a key leads to its AttributeInfo, and the kind of type recorded there
 * selects a reader. Writing follows the value itself: std::visit picks the ValueWriter overload
 * for the alternative that it holds. A reader and the overload for the same type must therefore
 * agree on the JSON form. Reading can also change the database, because ReadResource makes some of
 * the resources that it does not find.
 */
#include "AttributeJson.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include "host/attribute/TextAttributeIDs.h"
#include "host/text/TextChar.h"

namespace {

// ReadFeature and the FontFeature writer both loop over this many bytes of a uint32_t tag, and
// must do so in the same order.
constexpr size_t kTagLength = 4;

// These words complete the message "there is no ..." in ReadResource. They are prose for the user,
// not keys of the file.
constexpr std::pair<std::string_view, ResourceKind> kResourceKindNames[] = {
    {"swatch", ResourceKind::kSwatch},
    {"character style", ResourceKind::kCharacterStyle},
    {"paragraph style", ResourceKind::kParagraphStyle},
    {"object style", ResourceKind::kObjectStyle},
    {"font", ResourceKind::kFontFamily},
    {"language", ResourceKind::kLanguage},
    {"condition", ResourceKind::kCondition},
    {"stroke style", ResourceKind::kStrokeStyle},
    {"numbering list", ResourceKind::kNumberingList},
    {"kinsoku table", ResourceKind::kKinsokuTable},
    {"mojikumi table", ResourceKind::kMojikumiTable},
    {"named grid", ResourceKind::kNamedGrid},
    {"XML tag", ResourceKind::kXMLTag},
};

// ReadNamedNumber reports the numbers of the first and last entries as the accepted range, so the
// entries have to stay in order of value.
constexpr std::pair<std::string_view, BreakKind> kBreakNames[] = {
    {"none", BreakKind::kNone},   {"column", BreakKind::kColumn},   {"page", BreakKind::kPage},
    {"frame", BreakKind::kFrame}, {"oddPage", BreakKind::kOddPage}, {"evenPage", BreakKind::kEvenPage},
};

constexpr std::pair<std::string_view, PageNumberKind> kPageNumberNames[] = {
    {"current", PageNumberKind::kCurrent},
    {"next", PageNumberKind::kNext},
    {"previous", PageNumberKind::kPrevious},
};

// A flat colour has no entry here, because ReadColor knows it by its being a list and not an
// object.
constexpr std::pair<std::string_view, SwatchColor::Type> kGradientNames[] = {
    {"linear", SwatchColor::Type::kLinearGradient},
    {"radial", SwatchColor::Type::kRadialGradient},
};

// The prefix is skipped by hand because std::from_chars does not accept it in base 16. The whole
// text must be used up: "0x5A29" parses, while "0x", "0x5A29z" and anything longer than 32 bits
// give nullopt. FindAttribute relies on this to tell an ID from a name.
std::optional<ClassID> ParseClassID(std::string_view text) {
    if (!text.starts_with("0x")) return std::nullopt;
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), number, 16);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(ClassID(number)) : std::nullopt;
}

// Takes a plain number as well as the hexadecimal string: 23081 and "0x5A29" give the same class.
ClassID ReadClass(const JsonView& value) {
    if (value.Raw().is_number()) return ClassID(static_cast<uint32_t>(value.AsInt()));
    const std::optional<ClassID> id = ParseClassID(value.AsString());
    if (!id) value.Fail("expected a class ID such as \"0x5A29\"");
    // Dereferencing is valid only because Fail throws and does not return.
    return *id;
}

// The range is that of 16 bits, -32768 to 32767, but the result stays an int32_t, the integer type
// that ValueWriter handles.
int32_t ReadInt16(const JsonView& value) {
    using Limits = std::numeric_limits<int16_t>;
    return value.AsIntWithin(Limits::min(), Limits::max());
}

// Checking the exact count here is what lets the callers index the elements by position without a
// test of their own.
std::vector<JsonView> ReadTuple(const JsonView& value, size_t count) {
    std::vector<JsonView> elements = value.AsArray();
    if (elements.size() != count) value.Fail("expected a list of " + std::to_string(count));
    return elements;
}

template <class Reader>
auto ReadList(const JsonView& list, Reader read) {
    // The element type is whatever `read` returns. The call inside decltype is not evaluated, so
    // `list` merely stands in for an element there. An empty list gives an empty vector.
    std::vector<decltype(read(list))> values;
    for (const JsonView& element : list.AsArray()) values.push_back(read(element));
    return values;
}

using Inks = decltype(SwatchColor::cmyk);

// The number of inks comes from the array type in SwatchColor. Both 0 and 100 are accepted, and a
// bad ink fails on its own view, so that the error points at the element and not at the whole
// list.
Inks ReadInks(const JsonView& list) {
    constexpr ZQReal kFullInk = 100;
    Inks inks{};
    std::ranges::transform(ReadTuple(list, inks.size()), inks.begin(), [](const JsonView& ink) {
        if (ink.AsReal() < 0 || ink.AsReal() > kFullInk) ink.Fail("expected a percentage");
        return ink.AsReal();
    });
    return inks;
}

ZQPoint ReadPoint(const JsonView& value) {
    const auto numbers = ReadTuple(value, 2);
    return {numbers[0].AsReal(), numbers[1].AsReal()};
}

// A plain string is a name without design axes. Once the object form is used, both of its keys are
// required.
FontStyleValue ReadFontStyle(const JsonView& value) {
    if (!value.Raw().is_object()) return {value.AsString()};
    value.AllowOnly({"name", "axes"});
    return {value.Required("name").AsString(), ReadList(value.Required("axes"), std::mem_fn(&JsonView::AsReal))};
}

// Anything but an object is a bare class. In an object "style" is required, but "class" may be
// left out and then becomes kInvalidClass.
StrokeTypeValue ReadStrokeType(const JsonView& value, IDataBase* database) {
    if (!value.Raw().is_object()) return {ReadClass(value)};
    value.AllowOnly({"class", "style"});
    const std::optional<JsonView> kind = value.Optional("class");
    return {kind ? ReadClass(*kind) : kInvalidClass,
            ReadResource(value.Required("style"), ResourceKind::kStrokeStyle, database)};
}

BulletCharValue ReadBulletChar(const JsonView& value) {
    const auto numbers = ReadTuple(value, 2);
    return {numbers[0].AsInt(), numbers[1].AsInt()};
}

RestartPolicyValue ReadRestartPolicy(const JsonView& value) {
    const auto numbers = ReadTuple(value, 3);
    return {numbers[0].AsInt(), numbers[1].AsInt(), numbers[2].AsInt()};
}

OpacityStop ReadOpacityStop(const JsonView& value) {
    const auto numbers = ReadTuple(value, 4);
    return {numbers[0].AsReal(), numbers[1].AsReal(), numbers[2].AsReal(), numbers[3].AsReal()};
}

FontFeature ReadFeature(const JsonView& value) {
    const auto pair = ReadTuple(value, 2);
    const ZQString& letters = pair[0].AsString();
    if (letters.size() != kTagLength) pair[0].Fail("expected four letters");
    FontFeature feature{.value = pair[1].AsInt()};
    // The first letter goes into the lowest byte: "liga" becomes 0x6167696C. The cast to uint8_t
    // keeps a char with its top bit set from being sign-extended over the other letters.
    for (size_t i = 0; i < kTagLength; ++i) feature.tag |= uint32_t{static_cast<uint8_t>(letters[i])} << (CHAR_BIT * i);
    return feature;
}

// A bare number leaves the name empty, which is also the condition on which the writer gives a
// bare number back.
GlyphValue ReadGlyph(const JsonView& value) {
    if (!value.Raw().is_object()) return {value.AsInt()};
    value.AllowOnly({"id", "name"});
    return {value.Required("id").AsInt(), value.Required("name").AsString()};
}

// Only swatches without a name are compared, so a named swatch of the same colour is never
// returned in place of an unnamed one. Reusing a match keeps repeated reads of one colour from
// adding a swatch each time.
UID FindOrCreateUnnamedSwatch(const SwatchColor& color, IWorkspace& workspace, IDataBase* database) {
    for (const UID uid : workspace.List(ResourceKind::kSwatch)) {
        const UIDRef swatch(database, uid);
        if (GetResourceName(swatch).empty() && InterfacePtr<ISwatch>(swatch)->GetColor() == color) return uid;
    }
    const UID uid = workspace.FindOrCreate(ResourceKind::kSwatch, {});
    InterfacePtr<ISwatch>(database, uid)->SetColor(color);
    return uid;
}

/// The JSON form of each alternative of AttributeValue.
struct ValueWriter {
    // Needed only to turn a UID into a name. ValueWriter{} leaves it null, which suits callers
    // that write nothing but class IDs or inks.
    IDataBase* database;

    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(bool value) const { return value; }
    Json operator()(int32_t value) const { return value; }
    Json operator()(const ZQString& value) const { return value; }
    // Each coordinate passes through the ZQReal overload, so (18.0, 4.5) is written as [18, 4.5].
    Json operator()(const ZQPoint& point) const { return Json::array({(*this)(point.x), (*this)(point.y)}); }
    Json operator()(UID uid) const { return WriteResource({database, uid}); }
    Json operator()(const BulletCharValue& bullet) const { return Json::array({bullet.type, bullet.value}); }

    /// 18 rather than 18.0, as people write it.
    Json operator()(ZQReal value) const {
        // The range test has to come first, since converting a real that does not fit into int32_t
        // is undefined. 3000000000.0 is whole but too large, so it stays a real, and NaN fails the
        // comparison and does too.
        const bool isWhole = std::abs(value) <= std::numeric_limits<int32_t>::max() && value == std::trunc(value);
        return isWhole ? Json(static_cast<int32_t>(value)) : Json(value);
    }

    Json operator()(ClassID id) const {
        // The size of the literal counts its terminating null, so the buffer holds the longest
        // result, eight digits, exactly. Shorter IDs are not padded.
        char text[sizeof "0xFFFFFFFF"];
        std::snprintf(text, sizeof text, "0x%X", id.Get());
        return text;
    }

    Json operator()(const FontStyleValue& style) const {
        if (style.designAxes.empty()) return style.name;
        return {{"name", style.name}, {"axes", (*this)(style.designAxes)}};
    }

    // The class is written along with a custom style even when the source left it out.
    Json operator()(const StrokeTypeValue& type) const {
        if (!type.customStyle) return (*this)(type.kind);
        return {{"class", (*this)(type.kind)}, {"style", (*this)(type.customStyle)}};
    }

    Json operator()(const RestartPolicyValue& restart) const {
        return Json::array({restart.policy, restart.lowerLevel, restart.upperLevel});
    }

    Json operator()(const OpacityStop& stop) const {
        // The braces build a vector of these four reals, which the list overload then writes.
        // Their order must match the one in which ReadOpacityStop fills the fields.
        return (*this)(std::vector{stop.opacity, stop.position, stop.midpoint, stop.midpointRelativeLocation});
    }

    Json operator()(const FontFeature& feature) const {
        ZQString letters;
        // Undoes the packing in ReadFeature: after each shift the cast keeps just the lowest byte,
        // so the letters come out first to last.
        for (size_t i = 0; i < kTagLength; ++i) letters += static_cast<char>(feature.tag >> (CHAR_BIT * i));
        return Json::array({letters, feature.value});
    }

    Json operator()(const GlyphValue& glyph) const {
        if (glyph.name.empty()) return glyph.glyphID;
        return {{"id", glyph.glyphID}, {"name", glyph.name}};
    }

    template <class T>
    Json operator()(const std::vector<T>& values) const {
        // Starting from an explicit array makes an empty vector come out as [] and not as null.
        Json list = Json::array();
        for (const T& value : values) list.push_back((*this)(value));
        return list;
    }
};

/// A number that names one of `choices`, or the name itself.
template <class T, size_t kCount>
int32_t ReadNamedNumber(const JsonView& value, const std::pair<std::string_view, T> (&choices)[kCount]) {
    if (value.Raw().is_string()) return static_cast<int32_t>(value.AsOneOf(choices));
    const int32_t number = value.AsInt();
    // An empty name means that no entry has this number, so numbers are held to the same choices
    // as names.
    if (NameOf(static_cast<T>(number), choices).empty()) {
        ZQString names;
        for (const auto& [name, each] : choices) names += (names.empty() ? "" : ", ") + ZQString(name);
        value.Fail("expected " + std::to_string(static_cast<int32_t>(choices[0].second)) + " to " +
                   std::to_string(static_cast<int32_t>(choices[kCount - 1].second)) + ", or one of " + names);
    }
    return number;
}

/// A tint is a percentage, or the full tint.
bool IsTint(const AttributeInfo& attribute) {
    // A tint is recognised by its default, not by its ID: a real attribute added to the catalogue
    // with kFullTint as default comes under the limits of ReadTint. get_if gives null when the
    // default holds another type.
    const auto* fallback = std::get_if<ZQReal>(&attribute.defaultValue);
    return attribute.type.kind == ValueKind::kReal && fallback && *fallback == kFullTint;
}

ZQReal ReadTint(const JsonView& value) {
    constexpr ZQReal kMostTint = 100;
    const ZQReal tint = value.AsReal();
    // The full tint lies outside the range from 0 to 100, so it has to be let through separately.
    if (tint != kFullTint && (tint < 0 || tint > kMostTint))
        value.Fail("expected a tint from 0 to 100, or -1 for full");
    return tint;
}

// These cases are stricter or more lenient than the kind of the type alone, so they must come
// before the general reader. Code that calls ReadAttributeValue directly gets neither the names
// nor the tint limits.
AttributeValue ReadValueOf(const AttributeInfo& attribute, const JsonView& value, IDataBase* database) {
    if (attribute.id == kTextAttrBreakKindBoss) return ReadNamedNumber(value, kBreakNames);
    if (attribute.id == kTextAttrPageNumberBoss) return ReadNamedNumber(value, kPageNumberNames);
    if (IsTint(attribute)) return ReadTint(value);
    return ReadAttributeValue(value, attribute.type, database);
}

}  // namespace

const AttributeInfo* FindAttribute(std::string_view key, AttributeDomain domain) {
    const bool ofPageItems = domain == AttributeDomain::kPageItem;
    if (const std::optional<ClassID> id = ParseClassID(key)) {
        const AttributeInfo* attribute = AttributeCatalogue::Find(*id);
        // Every level other than kPageItem counts as text. A page item's ID looked up among text
        // attributes compares true with false and gives null. A key that parses as an ID is not
        // tried as a name afterwards.
        return attribute && (attribute->level == AttributeLevel::kPageItem) == ofPageItems ? attribute : nullptr;
    }
    return ofPageItems ? AttributeCatalogue::FindPageItemAttribute(key) : AttributeCatalogue::FindTextAttribute(key);
}

AttributeBossList ReadAttributes(const JsonView& object, AttributeDomain domain, IDataBase* database) {
    AttributeBossList attributes;
    for (const auto& [key, value] : object.AsObject()) {
        const AttributeInfo* attribute = FindAttribute(key, domain);
        // Failing on the value and not on the object lets the error's path include the key.
        if (!attribute) value.Fail("unknown attribute");
        attributes.Set(attribute->id, ReadValueOf(*attribute, value, database));
    }
    return attributes;
}

Json WriteAttributes(const AttributeBossList& attributes, IDataBase* database) {
    Json object = Json::object();
    for (const auto& [id, value] : attributes) {
        const AttributeInfo* attribute = AttributeCatalogue::Find(id);
        // An ID that the catalogue does not know still gets a key, its hexadecimal form, so its
        // value is not dropped.
        const ZQString key = attribute ? ZQString(attribute->name) : ValueWriter{}(id).get<ZQString>();
        object[key] = WriteAttributeValue(value, database);
    }
    return object;
}

AttributeValue ReadAttributeValue(const JsonView& value, const ValueType& type, IDataBase* database) {
    const auto readReference = [&](const JsonView& name) { return ReadResource(name, type.refersTo, database); };
    // clang-format off
    switch (type.kind) {
        case ValueKind::kBool:          return value.AsBool();
        case ValueKind::kInt16:         return ReadInt16(value);
        case ValueKind::kInt32:
        // At this level an enum is any integer. Names and a check of the number exist only for the
        // attributes that ReadValueOf singles out.
        case ValueKind::kEnum:          return value.AsInt();
        case ValueKind::kReal:          return value.AsReal();
        case ValueKind::kString:        return value.AsString();
        case ValueKind::kPoint:         return ReadPoint(value);
        case ValueKind::kClass:         return ReadClass(value);
        // Null stands for no reference, as WriteResource writes it. This holds for a single
        // reference; the elements of a list go straight to ReadResource.
        case ValueKind::kReference:     return value.Raw().is_null() ? kInvalidUID : readReference(value);
        case ValueKind::kReferenceList: return ReadList(value, readReference);
        case ValueKind::kFontStyle:     return ReadFontStyle(value);
        case ValueKind::kStrokeType:    return ReadStrokeType(value, database);
        case ValueKind::kBulletChar:    return ReadBulletChar(value);
        case ValueKind::kRestartPolicy: return ReadRestartPolicy(value);
        case ValueKind::kOpacityStops:  return ReadList(value, ReadOpacityStop);
        case ValueKind::kFeatureList:   return ReadList(value, ReadFeature);
        case ValueKind::kGlyph:         return ReadGlyph(value);
    }
    // clang-format on
    return {};
}

Json WriteAttributeValue(const AttributeValue& value, IDataBase* database) {
    return std::visit(ValueWriter{database}, value);
}

UID ReadResource(const JsonView& name, ResourceKind kind, IDataBase* database) {
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(database);
    if (!workspace) name.Fail("no document is open");
    // Only a swatch may be given by its inks. For any other kind a list goes on to AsString below,
    // like every other value.
    if (kind == ResourceKind::kSwatch && name.Raw().is_array()) {
        return FindOrCreateUnnamedSwatch(ReadColor(name), *workspace, database);
    }
    const ZQString& text = name.AsString();
    // An empty name is only looked up, so it never makes a font family or language. A missing
    // paragraph style "Body" ends in the error: there is no paragraph style "Body".
    const bool isMadeOnUse = !text.empty() && (kind == ResourceKind::kFontFamily || kind == ResourceKind::kLanguage);
    const UID uid = isMadeOnUse ? workspace->FindOrCreate(kind, text) : workspace->Find(kind, text);
    if (!uid) name.Fail("there is no " + ZQString(NameOf(kind, kResourceKindNames)) + " \"" + text + "\"");
    return uid;
}

Json WriteResource(const UIDRef& resource) {
    if (!resource.ExistsInDB()) return nullptr;
    const ZQString name = GetResourceName(resource);
    const InterfacePtr<ISwatch> swatch(resource);
    // The swatch pointer is null for resources of other kinds, so an unnamed one of those is
    // written as an empty string. A swatch with a name is written by name, whatever its colour.
    return name.empty() && swatch ? WriteColor(swatch->GetColor()) : Json(name);
}

SwatchColor ReadColor(const JsonView& color) {
    // Sets the inks alone and leaves the type and the end colour at their defaults.
    if (!color.Raw().is_object()) return {.cmyk = ReadInks(color)};
    color.AllowOnly({"gradient", "from", "to"});
    return {color.Required("gradient").AsOneOf(kGradientNames), ReadInks(color.Required("from")),
            ReadInks(color.Required("to"))};
}

Json WriteColor(const SwatchColor& color) {
    // The parentheses matter: with braces the vector would hold the two iterators instead of the
    // inks between them.
    const auto writeInks = [](const Inks& inks) { return ValueWriter{}(std::vector(inks.begin(), inks.end())); };
    if (!color.IsGradient()) return writeInks(color.cmyk);
    // "from" is the same field that holds the inks of a flat colour; only "to" has a field of its
    // own.
    return {{"gradient", NameOf(color.type, kGradientNames)},
            {"from", writeInks(color.cmyk)},
            {"to", writeInks(color.endCmyk)}};
}
