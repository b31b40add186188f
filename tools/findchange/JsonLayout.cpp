#include "JsonLayout.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

/// Whether two values of a list could be one thing before and after a change: of one kind, and for objects, the same
/// id or some key in common, so that a footnote is not taken for the run of text that stood where it now stands.
bool CouldBeTheSame(const Json& value, const Json& model) {
    if (value.is_number() || model.is_number()) return value.is_number() && model.is_number();
    if (value.type() != model.type()) return false;
    if (!value.is_object()) return true;
    const auto id = value.find("id");
    const auto modelId = model.find("id");
    if (id != value.end() || modelId != model.end()) {
        return id != value.end() && modelId != model.end() && *id == *modelId;
    }
    return std::ranges::any_of(value.items(), [&](const auto& member) { return model.contains(member.key()); });
}

/// How far ahead the alignment looks for an element's counterpart past elements that were added or removed.
constexpr size_t kLookAhead = 8;

/// The first of `count` positions from `from` on at which `matches` holds, if any.
template <class Matches>
std::optional<size_t> FindAhead(size_t from, size_t count, Matches matches) {
    for (size_t at = from; at < from + count; ++at) {
        if (matches(at)) return at;
    }
    return std::nullopt;
}

/// Which element of the old list each element of the new one stands for: those of the unchanged beginning and end,
/// and between them, in order, those that could be the same, past a few added or removed.
std::vector<std::optional<size_t>> AlignElements(const Json& list, const Json& model) {
    const size_t count = list.size();
    const size_t modelCount = model.size();
    size_t head = 0;
    while (head < count && head < modelCount && list[head] == model[head]) ++head;
    size_t tail = 0;
    while (tail < count - head && tail < modelCount - head && list[count - 1 - tail] == model[modelCount - 1 - tail])
        ++tail;
    std::vector<std::optional<size_t>> matches(count);
    for (size_t i = 0; i < head; ++i) matches[i] = i;
    for (size_t i = count - tail; i < count; ++i) matches[i] = i - count + modelCount;

    const size_t end = count - tail;
    const size_t modelEnd = modelCount - tail;
    for (size_t i = head, j = head; i < end && j < modelEnd;) {
        const auto isCounterpartOf = [&](size_t element, size_t modelElement) {
            return CouldBeTheSame(list[element], model[modelElement]);
        };
        if (isCounterpartOf(i, j)) {
            matches[i++] = j++;
            continue;
        }
        const std::optional<size_t> removedTo =
            FindAhead(j + 1, std::min(kLookAhead, modelEnd - j - 1), [&](size_t at) { return isCounterpartOf(i, at); });
        const std::optional<size_t> addedTo =
            FindAhead(i + 1, std::min(kLookAhead, end - i - 1), [&](size_t at) { return isCounterpartOf(at, j); });
        if (removedTo && (!addedTo || *removedTo - j <= *addedTo - i)) {
            j = *removedTo;
        } else if (addedTo) {
            i = *addedTo;
        } else {
            ++i;
            ++j;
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

/// Sixteen bytes at once, which the processor compares in one instruction.
using ByteLanes = uint8_t __attribute__((vector_size(16)));

/// How many bytes at the start of `text` stand in a JSON string as they are: no quote, backslash or control character.
/// Blocks of bytes are looked at whole, each in a few vector instructions.
size_t PlainLength(std::string_view text) {
    const auto isPlain = [](uint8_t byte) { return byte >= 0x20 && byte != '"' && byte != '\\'; };
    size_t at = 0;
    for (; text.size() - at >= sizeof(ByteLanes); at += sizeof(ByteLanes)) {
        ByteLanes bytes;
        std::memcpy(&bytes, text.data() + at, sizeof bytes);
        const ByteLanes escaped = (bytes < 0x20) | (bytes == '"') | (bytes == '\\');
        std::array<uint64_t, sizeof(ByteLanes) / sizeof(uint64_t)> words;
        std::memcpy(words.data(), &escaped, sizeof escaped);
        if ((words[0] | words[1]) != 0) break;
    }
    while (at < text.size() && isPlain(static_cast<uint8_t>(text[at]))) ++at;
    return at;
}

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
        for (++fAt;; ++fAt) {
            fAt += PlainLength(fText.substr(fAt));
            if (fText[fAt] == '"') break;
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

/// A string in JSON as the library writes it, without escaping what is beyond ASCII, but through stretches of bytes
/// that need no escape: a long text would otherwise go one character at a time. `text` must be UTF-8.
void AppendQuoted(std::string_view text, ZQString& out) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::string_view kShortEscapes = "\b\t\n\f\r";
    out += '"';
    while (!text.empty()) {
        const size_t plain = PlainLength(text);
        out.append(text.substr(0, plain));
        text.remove_prefix(plain);
        if (text.empty()) break;
        const char c = text.front();
        text.remove_prefix(1);
        if (c == '"' || c == '\\') {
            out.append({'\\', c});
        } else if (const size_t shortEscape = kShortEscapes.find(c); shortEscape != std::string_view::npos) {
            out.append({'\\', "btnfr"[shortEscape]});
        } else {
            const auto byte = static_cast<uint8_t>(c);
            out.append({'\\', 'u', '0', '0', kDigits[byte >> 4], kDigits[byte & 0xF]});
        }
    }
    out += '"';
}

/// Appends `value` as the library writes it on one line; a long string goes straight to `out`, through stretches.
void AppendDump(const Json& value, ZQString& out) {
    constexpr size_t kLeastQuickBytes = size_t{1} << 16;
    if (value.is_string()) {
        const auto& text = value.get_ref<const ZQString&>();
        if (text.size() >= kLeastQuickBytes && simdjson::validate_utf8(text.data(), text.size())) {
            return AppendQuoted(text, out);
        }
    }
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ZQString Dump(const Json& value) {
    ZQString dumped;
    AppendDump(value, dumped);
    return dumped;
}

/// On one line, with a space after each comma and colon.
void WriteCompact(const Json& value, ZQString& out) {
    if (!value.is_structured() || value.empty()) return AppendDump(value, out);
    out += value.is_object() ? '{' : '[';
    bool isFirst = true;
    for (const auto& [key, member] : value.items()) {
        if (!std::exchange(isFirst, false)) out += ", ";
        if (value.is_object()) out += Dump(key) + ": ";
        WriteCompact(member, out);
    }
    out += value.is_object() ? '}' : ']';
}

/// The last line end of `space`, as the file writes it, and the indentation after it, when it spans lines.
std::optional<std::string_view> LineBreakOf(std::string_view space) {
    size_t lineEnd = space.rfind('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    if (lineEnd > 0 && space[lineEnd - 1] == '\r') --lineEnd;
    return space.substr(lineEnd);
}

bool IsASCII(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// Whether a string that holds more than ASCII was written in ASCII, with escapes.
bool IsEscapedToASCII(const Json& string, const Shape& shape) {
    return IsASCII(shape.text) && !IsASCII(string.get_ref<const ZQString&>());
}

/// Whether a new member is written over several lines: as the objects and lists among the members were, or, where
/// there are none, as the members stand on lines of their own.
bool IsSpreadOverLines(const Json& model, const Shape& shape) {
    bool hasStructured = false;
    size_t i = 0;
    for (const auto& [key, member] : model.items()) {
        if (member.is_structured() && !member.empty()) {
            if (shape.members[i].text.find('\n') != std::string_view::npos) return true;
            hasStructured = true;
        }
        ++i;
    }
    return !hasStructured;
}

class LayoutWriter {
public:
    ZQString& Out() { return fOut; }

    void Write(const Json& value, const Json* model, const Shape* shape, std::optional<std::string_view> lineBreak) {
        if (model && shape && *model == value) {
            fOut += shape->text;
        } else if (model && shape && value.is_string() && model->is_string() && IsEscapedToASCII(*model, *shape)) {
            fOut += value.dump(-1, ' ', true, Json::error_handler_t::replace);
        } else if (model && shape && value.is_structured() && value.type() == model->type() && !value.empty() &&
                   !model->empty()) {
            WriteMembers(value, *model, *shape);
        } else {
            WriteNew(value, lineBreak);
        }
    }

private:
    /// Over lines where what stood there did, with its line ends and indentation, by tabs in a file indented by tabs.
    void WriteNew(const Json& value, std::optional<std::string_view> lineBreak) {
        if (!lineBreak) return WriteCompact(value, fOut);
        const bool isTabbed = lineBreak->ends_with('\t');
        for (const char c :
             value.dump(isTabbed ? 1 : 2, isTabbed ? '\t' : ' ', false, Json::error_handler_t::replace)) {
            if (c == '\n') {
                fOut += *lineBreak;
            } else {
                fOut += c;
            }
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
                                            : LineBreakOf(firstSpace)    ? firstSpace
                                                                         : " ";
        const bool isSpreadOverLines = IsSpreadOverLines(model, shape);
        fOut += isObject ? '{' : '[';
        size_t i = 0;
        for (const auto& [key, member] : value.items()) {
            const std::optional<size_t> match = matches[i];
            const bool keepsItsSpace = match && (*match == 0) == (i == 0);
            const std::string_view space = keepsItsSpace ? shape.spaceBefore[*match] : i == 0 ? firstSpace : laterSpace;
            if (i++ > 0) fOut += ',';
            fOut += space;
            if (isObject) fOut += Dump(key) + ZQString(match ? shape.colons[*match] : shape.colons.front());
            std::optional<std::string_view> lineBreak = LineBreakOf(space);
            if (!isSpreadOverLines) lineBreak.reset();
            if (match) {
                Write(member, modelMembers[*match], &shape.members[*match], lineBreak);
            } else {
                WriteNew(member, lineBreak);
            }
        }
        fOut += shape.closing;
        fOut += isObject ? '}' : ']';
    }

    ZQString fOut;
};

/// The text and the formats of a piece of content that is formatted text and nothing else. Formats are compared
/// whatever the order of their keys.
/// The text is the piece's own, which must outlive this.
struct TextPiece {
    std::string_view text;
    nlohmann::json formats;
};

std::optional<TextPiece> ReadTextPiece(const Json& piece) {
    constexpr std::string_view kFormatKeys[] = {"text", "characterStyle", "paragraphStyle", "attributes"};
    if (piece.is_string()) return TextPiece{piece.get_ref<const ZQString&>(), nlohmann::json::object()};
    const auto text = piece.is_object() ? piece.find("text") : piece.end();
    if (!piece.is_object() || text == piece.end() || !text->is_string()) return std::nullopt;
    // All but the text, which may be long.
    Json formats = Json::object();
    for (const auto& [key, member] : piece.items()) {
        if (std::ranges::find(kFormatKeys, key) == std::end(kFormatKeys)) return std::nullopt;
        if (key != "text") formats[key] = member;
    }
    return TextPiece{text->get_ref<const ZQString&>(), nlohmann::json::parse(formats.dump())};
}

/// Takes `part` off the front or the back of `text` when it is there and leaves something.
bool TakeOff(std::string_view& text, std::string_view part, bool isFront) {
    if (text.size() <= part.size() || !(isFront ? text.starts_with(part) : text.ends_with(part))) return false;
    text = isFront ? text.substr(part.size()) : text.substr(0, text.size() - part.size());
    return true;
}

/// The texts that `text` falls into where it begins or ends with whole pieces of `run`, the texts of pieces of one
/// format that the reader joined; only `text` when it does not.
std::vector<std::string_view> SplitLike(std::string_view text, const std::vector<std::string_view>& run) {
    std::vector<std::string_view> front;
    std::vector<std::string_view> back;
    size_t first = 0;
    size_t last = run.size();
    for (bool isTaken = true; isTaken && last - first > 1;) {
        isTaken = false;
        if (TakeOff(text, run[first], true)) {
            front.push_back(run[first++]);
            isTaken = true;
        }
        if (last - first > 1 && TakeOff(text, run[last - 1], false)) {
            back.push_back(run[--last]);
            isTaken = true;
        }
    }
    front.emplace_back(text);
    front.insert(front.end(), back.rbegin(), back.rend());
    return front;
}

/// `piece` with `text` in the place of its own, which `text` may be part of.
Json WithText(const Json& piece, std::string_view text) {
    if (piece.is_string()) return ZQString(text);
    Json copy = Json::object();
    for (const auto& [key, member] : piece.items()) copy[key] = key == "text" ? Json(ZQString(text)) : member;
    return copy;
}

/// Splits each run of `content` that stands for pieces of one format in `model`, where their texts are still whole.
/// The writer never gives two such pieces side by side, so each run stands for all the pieces of its format that
/// follow one another where it stands in `model`.
void SplitContentLike(Json& content, const Json& model) {
    std::vector<std::optional<TextPiece>> modelPieces;
    for (const Json& piece : model) modelPieces.push_back(ReadTextPiece(piece));
    Json split = Json::array();
    size_t next = 0;  // the first piece of `model` that nothing was matched to
    for (Json& piece : content) {
        const std::optional<TextPiece> text = ReadTextPiece(piece);
        const auto isCounterpart = [&](size_t at) {
            if (!text) return CouldBeTheSame(piece, model[at]);
            return modelPieces[at] && modelPieces[at]->formats == text->formats;
        };
        const std::optional<size_t> match = FindAhead(next, std::min(kLookAhead, model.size() - next), isCounterpart);
        if (!match || !text) {
            if (match) next = *match + 1;
            split.push_back(std::move(piece));
            continue;
        }
        const TextPiece& found = *text;
        const auto samePieceAt = [&](size_t at) -> const TextPiece* {
            if (at >= model.size() || !modelPieces[at]) return nullptr;
            const TextPiece& each = *modelPieces[at];
            return each.formats == found.formats ? &each : nullptr;
        };
        std::vector<std::string_view> run;
        for (next = *match; const TextPiece* each = samePieceAt(next); ++next) run.push_back(each->text);
        const std::vector<std::string_view> parts = SplitLike(found.text, run);
        // A piece that stays whole is moved, not copied: a long text is often one.
        if (parts.size() == 1) {
            split.push_back(std::move(piece));
            continue;
        }
        for (const std::string_view each : parts) split.push_back(WithText(piece, each));
    }
    content = std::move(split);
}

enum class Holds { kOther, kContent, kTableRows, kTableRow };

Holds WhatKeyHolds(std::string_view key) {
    constexpr std::string_view kContentKeys[] = {"content", "footnote", "note", "hiddenText"};
    if (key == "table") return Holds::kTableRows;
    return std::ranges::find(kContentKeys, key) == std::end(kContentKeys) ? Holds::kOther : Holds::kContent;
}

void SplitRunsLike(Json& value, const Json& model, Holds holds) {
    if (!value.is_structured() || value.type() != model.type()) return;
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (const auto found = model.find(key); found != model.end())
                SplitRunsLike(member, *found, WhatKeyHolds(key));
        }
        return;
    }
    if (holds == Holds::kContent) SplitContentLike(value, model);
    const Holds elementsHold = holds == Holds::kTableRows  ? Holds::kTableRow
                               : holds == Holds::kTableRow ? Holds::kContent
                                                           : Holds::kOther;
    const std::vector<std::optional<size_t>> matches = AlignElements(value, model);
    for (size_t i = 0; i < matches.size(); ++i) {
        if (const std::optional<size_t> match = matches[i]) SplitRunsLike(value[i], model[*match], elementsHold);
    }
}

}  // namespace

void SplitRunsLike(Json& value, const Json& model) {
    SplitRunsLike(value, model, Holds::kOther);
}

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
    return WriteInLayoutOf(value, source, ParseJson(source));
}

ZQString WriteInLayoutOf(const Json& value, std::string_view source, const Json& model) {
    LayoutWriter writer;
    // Room for a text that grows by half, so that a long one is seldom moved: pages that are never written to take
    // no memory.
    writer.Out().reserve(source.size() + source.size() / 2);
    // The parser passes over a byte-order mark; so does the layout, which keeps it.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(kByteOrderMark)) {
        writer.Out() += kByteOrderMark;
        source.remove_prefix(kByteOrderMark.size());
    }
    ShapeReader reader(source);
    writer.Out() += reader.ReadSpace();
    const Shape shape = reader.ReadValue();
    writer.Write(value, &model, &shape, "\n");
    writer.Out() += source.substr(reader.Position());
    return std::move(writer.Out());
}
