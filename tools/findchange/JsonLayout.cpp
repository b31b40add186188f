#include "JsonLayout.h"

#include <algorithm>

namespace {

/// Which element of the old list each element of the new one stands for: those of the unchanged beginning and end,
/// and between them those at the same place.
std::vector<std::optional<size_t>> AlignElements(const Json& list, const Json& model) {
    const size_t count = list.size();
    const size_t modelCount = model.size();
    size_t head = 0;
    while (head < count && head < modelCount && list[head] == model[head]) ++head;
    size_t tail = 0;
    while (tail < count - head && tail < modelCount - head && list[count - 1 - tail] == model[modelCount - 1 - tail])
        ++tail;
    std::vector<std::optional<size_t>> matches(count);
    for (size_t i = 0; i < count; ++i) {
        if (i >= count - tail) {
            matches[i] = i - count + modelCount;
        } else if (i < modelCount - tail) {
            matches[i] = i;
        }
    }
    return matches;
}

/// Calls `visit` for each member or element of `value` and its counterpart in `model`.
template <class Visit>
void ForEachCounterpart(Json& value, const Json& model, Visit visit) {
    if (value.is_object() && model.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (const auto found = model.find(key); found != model.end()) visit(member, *found);
        }
    } else if (value.is_array() && model.is_array()) {
        const std::vector<std::optional<size_t>> matches = AlignElements(value, model);
        for (size_t i = 0; i < matches.size(); ++i) {
            if (const std::optional<size_t> match = matches[i]) visit(value[i], model[*match]);
        }
    }
}

/// How a JSON value was written: its text and, in an object or list, the space around each member.
struct Shape {
    std::string_view text;
    std::vector<Shape> members;
    std::vector<std::string_view> spaceBefore;  // each member's, after the opening bracket or the comma
    std::vector<std::string_view> colons;       // between an object's key and its value, with their spaces
    std::string_view closing;                   // the space before the closing bracket
};

/// Reads the shape of JSON text that has already been parsed, and so is known to be valid.
class ShapeReader {
public:
    explicit ShapeReader(std::string_view text) : fText(text) {}

    std::string_view ReadSpace() {
        const size_t start = fAt;
        while (fAt < fText.size() && IsSpace(fText[fAt])) ++fAt;
        return fText.substr(start, fAt - start);
    }

    Shape ReadValue() {
        const size_t start = fAt;
        Shape shape;
        const char first = fText[fAt];
        if (first == '{' || first == '[') {
            ReadMembers(shape, first == '{');
        } else if (first == '"') {
            SkipString();
        } else {
            while (fAt < fText.size() && !IsSpace(fText[fAt]) &&
                   std::string_view(",]}").find(fText[fAt]) == ZQString::npos)
                ++fAt;
        }
        shape.text = fText.substr(start, fAt - start);
        return shape;
    }

    size_t Position() const { return fAt; }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    void SkipString() {
        for (++fAt; fText[fAt] != '"'; ++fAt) {
            if (fText[fAt] == '\\') ++fAt;
        }
        ++fAt;
    }

    void ReadMembers(Shape& shape, bool isObject) {
        ++fAt;
        const std::string_view space = ReadSpace();
        if (fText[fAt] == '}' || fText[fAt] == ']') {
            shape.closing = space;
            ++fAt;
            return;
        }
        shape.spaceBefore.push_back(space);
        for (;;) {
            if (isObject) {
                SkipString();
                const size_t colonStart = fAt;
                ReadSpace();
                ++fAt;
                ReadSpace();
                shape.colons.push_back(fText.substr(colonStart, fAt - colonStart));
            }
            shape.members.push_back(ReadValue());
            const std::string_view after = ReadSpace();
            if (fText[fAt++] != ',') {
                shape.closing = after;
                return;
            }
            shape.spaceBefore.push_back(ReadSpace());
        }
    }

    std::string_view fText;
    size_t fAt = 0;
};

ZQString Dump(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

/// On one line, with a space after each comma and colon.
void WriteCompact(const Json& value, ZQString& out) {
    if (!value.is_structured() || value.empty()) {
        out += Dump(value);
        return;
    }
    out += value.is_object() ? '{' : '[';
    bool isFirst = true;
    for (const auto& [key, member] : value.items()) {
        if (!std::exchange(isFirst, false)) out += ", ";
        if (value.is_object()) out += Dump(key) + ": ";
        WriteCompact(member, out);
    }
    out += value.is_object() ? '}' : ']';
}

/// The indentation of the line that `space` ends on, when it spans lines.
std::optional<std::string_view> IndentationOf(std::string_view space) {
    const size_t lineEnd = space.rfind('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    return space.substr(lineEnd + 1);
}

class LayoutWriter {
public:
    ZQString& Out() { return fOut; }

    void Write(const Json& value, const Json* model, const Shape* shape, std::optional<std::string_view> indentation) {
        if (model && shape && *model == value) {
            fOut += shape->text;
        } else if (model && shape && value.is_structured() && value.type() == model->type() && !value.empty() &&
                   !model->empty()) {
            WriteMembers(value, *model, *shape);
        } else {
            WriteNew(value, indentation);
        }
    }

private:
    /// Over lines where what stood there did, indented as it was.
    void WriteNew(const Json& value, std::optional<std::string_view> indentation) {
        if (!indentation) return WriteCompact(value, fOut);
        for (const char c : Dump(value, 2)) {
            fOut += c;
            if (c == '\n') fOut += *indentation;
        }
    }

    void WriteMembers(const Json& value, const Json& model, const Shape& shape) {
        const bool isObject = value.is_object();
        std::vector<const Json*> modelMembers;
        std::vector<const ZQString*> modelKeys;
        for (const auto& [key, member] : model.items()) {
            modelMembers.push_back(&member);
            modelKeys.push_back(&key);
        }
        std::vector<std::optional<size_t>> matches;
        if (isObject) {
            for (const auto& [key, member] : value.items()) {
                const auto found = std::ranges::find_if(modelKeys, [&](const ZQString* each) { return *each == key; });
                matches.push_back(found == modelKeys.end() ? std::nullopt
                                                           : std::optional<size_t>(found - modelKeys.begin()));
            }
        } else {
            matches = AlignElements(value, model);
        }

        const std::string_view firstSpace = shape.spaceBefore.front();
        const std::string_view laterSpace = shape.spaceBefore.size() > 1 ? shape.spaceBefore[1]
                                            : IndentationOf(firstSpace)  ? firstSpace
                                                                         : " ";
        fOut += isObject ? '{' : '[';
        size_t i = 0;
        for (const auto& [key, member] : value.items()) {
            const std::optional<size_t> match = matches[i];
            const bool keepsItsSpace = match && (*match == 0) == (i == 0);
            const std::string_view space = keepsItsSpace ? shape.spaceBefore[*match] : i == 0 ? firstSpace : laterSpace;
            if (i++ > 0) fOut += ',';
            fOut += space;
            if (isObject) fOut += Dump(key) + ZQString(match ? shape.colons[*match] : shape.colons.front());
            if (match) {
                Write(member, modelMembers[*match], &shape.members[*match], IndentationOf(space));
            } else {
                WriteNew(member, IndentationOf(space));
            }
        }
        fOut += shape.closing;
        fOut += isObject ? '}' : ']';
    }

    ZQString fOut;
};

}  // namespace

void OrderKeysLike(Json& value, const Json& model) {
    ForEachCounterpart(value, model, OrderKeysLike);
    if (!value.is_object() || !model.is_object()) return;
    Json ordered = Json::object();
    for (const auto& [key, member] : model.items()) {
        if (const auto found = value.find(key); found != value.end()) ordered[key] = std::move(*found);
    }
    for (auto& [key, member] : value.items()) {
        if (!ordered.contains(key)) ordered[key] = std::move(member);
    }
    value = std::move(ordered);
}

void AddMissingKeys(Json& value, const Json& model) {
    ForEachCounterpart(value, model, AddMissingKeys);
    if (!value.is_object() || !model.is_object()) return;
    for (const auto& [key, member] : model.items()) {
        if (!value.contains(key)) value[key] = member;
    }
}

void RemoveKeysNotIn(Json& value, const Json& model) {
    ForEachCounterpart(value, model, RemoveKeysNotIn);
    if (!value.is_object() || !model.is_object()) return;
    for (auto member = value.begin(); member != value.end();) {
        member = model.contains(member.key()) ? std::next(member) : value.erase(member);
    }
}

ZQString WriteInLayoutOf(const Json& value, std::string_view source) {
    const Json model = Json::parse(source);
    ShapeReader reader(source);
    LayoutWriter writer;
    writer.Out() += reader.ReadSpace();
    const Shape shape = reader.ReadValue();
    writer.Write(value, &model, &shape, "");
    writer.Out() += source.substr(reader.Position());
    return std::move(writer.Out());
}
