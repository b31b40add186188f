#include "Json.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

constexpr int kDeepestNesting = 200;

/// Copying, comparing and reading JSON all recurse, so its depth must be bounded before any of them starts.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kDeepestNesting) {
            throw InputError("nested too deeply at byte " + std::to_string(i + 1));
        }
    }
}

/// Follows the parser from value to value, to name where a key is given twice. A later key would otherwise quietly
/// replace the earlier one, and a request or document would mean what its writer did not see.
class DuplicateKeyCheck {
public:
    bool operator()(int /*depth*/, Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                fOpen.push_back({event == Event::object_start});
                break;
            case Event::key:
                EnterMember(parsed.get_ref<const ZQString&>());
                break;
            case Event::object_end:
            case Event::array_end:
                fOpen.pop_back();
                LeaveElement();
                break;
            case Event::value:
                LeaveElement();
                break;
        }
        return true;
    }

private:
    struct Container {
        bool isObject;
        size_t index = 0;
        ZQString key;
        std::unordered_set<ZQString> keys;
    };

    void EnterMember(const ZQString& key) {
        Container& object = fOpen.back();
        if (!object.keys.insert(key).second) throw InputError(PathOfOuter() + "/" + key + ": duplicate key");
        object.key = key;
    }

    void LeaveElement() {
        if (!fOpen.empty() && !fOpen.back().isObject) ++fOpen.back().index;
    }

    /// Of the object that is being read.
    ZQString PathOfOuter() const {
        ZQString path;
        for (size_t i = 0; i + 1 < fOpen.size(); ++i) {
            path += "/" + (fOpen[i].isObject ? fOpen[i].key : std::to_string(fOpen[i].index));
        }
        return path;
    }

    std::vector<Container> fOpen;
};

/// Makes the value that the parser below would make of what simdjson read, or fails where the two might differ: at a
/// key given twice, a nesting too deep, or a -0, which is a whole number to the one and a fraction to the other.
bool Convert(simdjson::dom::element element, Json& value, int depth = 0);

bool ConvertArray(simdjson::dom::array list, Json& value, int depth) {
    value = Json::array();
    if (depth == kDeepestNesting) return false;
    return std::ranges::all_of(
        list, [&](simdjson::dom::element member) { return Convert(member, value.emplace_back(), depth + 1); });
}

bool ConvertObject(simdjson::dom::object object, Json& value, int depth) {
    value = Json::object();
    if (depth == kDeepestNesting) return false;
    return std::ranges::all_of(object, [&](const simdjson::dom::key_value_pair& member) {
        const auto [known, isNew] = value.get_ref<Json::object_t&>().emplace(member.key, nullptr);
        return isNew && Convert(member.value, known->second, depth + 1);
    });
}

bool Convert(simdjson::dom::element element, Json& value, int depth) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
        case Type::ARRAY:
            return ConvertArray(element.get_array().value_unsafe(), value, depth);
        case Type::OBJECT:
            return ConvertObject(element.get_object().value_unsafe(), value, depth);
        case Type::INT64:
            value = element.get_int64().value_unsafe();
            if (value.get<int64_t>() >= 0) value = value.get<uint64_t>();
            return true;
        case Type::UINT64:
            value = element.get_uint64().value_unsafe();
            return true;
        case Type::DOUBLE:
            value = element.get_double().value_unsafe();
            return value.get<double>() != 0 || !std::signbit(value.get<double>());
        case Type::STRING:
            value = ZQString(element.get_string().value_unsafe());
            return true;
        case Type::BOOL:
            value = element.get_bool().value_unsafe();
            return true;
        case Type::NULL_VALUE:
            value = nullptr;
            return true;
    }
    return false;
}

/// A long text is read at memory speed by simdjson; anything that it refuses, or that could come out otherwise, is
/// left to the parser below, which also words the errors.
/// Past a text's end it reads up to `room` bytes, in blocks; with less room it reads a copy.
std::optional<Json> ParseQuickly(std::string_view text, size_t room) {
    constexpr size_t kLeastQuickBytes = size_t{1} << 16;
    if (text.size() < kLeastQuickBytes) return std::nullopt;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    const auto parsed = room >= simdjson::SIMDJSON_PADDING
                            ? parser.parse(simdjson::padded_string_view(text.data(), text.size(), text.size() + room))
                            : parser.parse(text.data(), text.size());
    if (parsed.get(root) != simdjson::SUCCESS) return std::nullopt;
    Json value;
    if (!Convert(root, value)) return std::nullopt;
    return value;
}

Json ParseWithRoom(std::string_view text, size_t room) {
    if (std::optional<Json> value = ParseQuickly(text, room)) return std::move(*value);
    CheckNesting(text);
    try {
        return Json::parse(text, DuplicateKeyCheck());
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw InputError(ZQString(message.substr(message.find("] ") + 2)));  // without the library's error number
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    return ParseWithRoom(text, 0);
}

Json ParseJsonString(const ZQString& text) {
    return ParseWithRoom(text, text.capacity() - text.size());
}

void JsonView::Fail(std::string_view problem) const {
    throw InputError((fPath.empty() ? "" : fPath + ": ") + ZQString(problem));
}

const Json& JsonView::Expect(bool isRightType, std::string_view what) const {
    if (!isRightType) Fail("expected " + ZQString(what));
    return *fValue;
}

JsonView JsonView::Member(std::string_view key, const Json& value) const {
    return JsonView(value, fPath + "/" + ZQString(key));
}

bool JsonView::AsBool() const {
    return Expect(fValue->is_boolean(), "true or false").get<bool>();
}

int32_t JsonView::AsInt() const {
    using Limits = std::numeric_limits<int32_t>;
    const auto number = Expect(fValue->is_number_integer(), "a whole number").get<ZQReal>();
    if (number < Limits::min() || number > Limits::max()) Fail("number out of range");
    return static_cast<int32_t>(number);
}

int32_t JsonView::AsIntWithin(int32_t least, int32_t most) const {
    const int32_t number = AsInt();
    if (number < least || number > most)
        Fail("expected a number from " + std::to_string(least) + " to " + std::to_string(most));
    return number;
}

ZQReal JsonView::AsReal() const {
    return Expect(fValue->is_number(), "a number").get<ZQReal>();
}

const ZQString& JsonView::AsString() const {
    return Expect(fValue->is_string(), "a string").get_ref<const ZQString&>();
}

std::vector<JsonView> JsonView::AsArray() const {
    std::vector<JsonView> elements;
    for (const Json& element : Expect(fValue->is_array(), "a list")) {
        elements.push_back(Member(std::to_string(elements.size()), element));
    }
    return elements;
}

std::vector<std::pair<ZQString, JsonView>> JsonView::AsObject() const {
    std::vector<std::pair<ZQString, JsonView>> members;
    for (const auto& member : Expect(fValue->is_object(), "an object").items()) {
        members.emplace_back(member.key(), Member(member.key(), member.value()));
    }
    return members;
}

std::optional<JsonView> JsonView::Optional(std::string_view key) const {
    const auto found = Expect(fValue->is_object(), "an object").find(key);
    if (found == fValue->end()) return std::nullopt;
    return Member(key, *found);
}

JsonView JsonView::Required(std::string_view key) const {
    std::optional<JsonView> member = Optional(key);
    if (!member) Fail("\"" + ZQString(key) + "\" is missing");
    return std::move(*member);
}

void JsonView::AllowOnly(std::span<const std::string_view> keys) const {
    for (const auto& member : Expect(fValue->is_object(), "an object").items()) {
        if (std::ranges::find(keys, member.key()) == keys.end())
            Member(member.key(), member.value()).Fail("unknown key");
    }
}
