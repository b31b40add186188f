/*
 * Carries the styles, attributes and criteria of a search between JSON and the find/change
 * options. ReadFormat checks the JSON and fills a Format without sending anything, ReplaceFormat
 * sends a Format by command, and WriteFormat turns the current options back into JSON. Colour
 * searches take a path of their own, with a swatch and tints; the other modes use styles and
 * attributes. StyleKeysOf and HasTextExtras settle which keys apply there, and reading, sending
 * and writing all ask them, so the three stay in step.
 */
#include "FormatJson.h"

#include "AttributeJson.h"
#include "OptionCommands.h"
#include "host/attribute/TextAttributeIDs.h"

namespace {

// Ties a JSON key to its slot in the styles of a Format and to the kind of resource its name is
// looked up as.
struct StyleKey {
    std::string_view name;
    FormatStyleKind kind;
    ResourceKind resource;
};

constexpr StyleKey kTextStyleKeys[] = {{"characterStyle", kCharStyleKind, ResourceKind::kCharacterStyle},
                                       {"paragraphStyle", kParaStyleKind, ResourceKind::kParagraphStyle}};
constexpr StyleKey kObjectStyleKeys[] = {{"objectStyle", kObjectStyleKind, ResourceKind::kObjectStyle}};

constexpr std::pair<std::string_view, ClassID> kTintKeys[] = {
    {"tint", kColorQueryTintBoss}, {"tintFrom", kColorQueryTintFromBoss}, {"tintTo", kColorQueryTintToBoss}};
constexpr ZQReal kMostTint = 100;

constexpr std::string_view kCaseOptions[] = {"TitleCase", "lowercase", "UPPERCASE", "Sentence case"};
constexpr std::pair<std::string_view, int32_t> kConditionModes[] = {{"replace", kReplaceConditions},
                                                                    {"add", kAddConditions}};

// Modes other than object search get the text keys. The span points at constants of this file, so
// it stays valid after the return.
std::span<const StyleKey> StyleKeysOf(FindChangeSearchMode mode) {
    if (mode == kObjectSearchMode) return kObjectStyleKeys;
    return kTextStyleKeys;
}

/// Whether the format says what becomes of changed text, beyond its attributes.
bool HasTextExtras(FindChangeSide side, FindChangeSearchMode mode) {
    return side == kChangeSide && mode != kObjectSearchMode && mode != kColorSearchMode;
}

void ReadColorCriteria(const JsonView& json, Format& format) {
    // A single tint and a tint range exclude each other, and a change takes no range: {"tint": 50,
    // "tintFrom": 20} is refused for its tintFrom.
    if (format.side == kChangeSide || json.Optional("tint")) {
        json.AllowOnly({"color", "tint"});
    } else {
        json.AllowOnly({"color", "tintFrom", "tintTo"});
    }
    // One end of a range makes both required. Equal ends pass, so 40 to 40 is a valid range.
    if (json.Optional("tintFrom") || json.Optional("tintTo")) {
        if (json.Required("tintFrom").AsReal() > json.Required("tintTo").AsReal())
            json.Fail("tintFrom is above tintTo");
    }
    for (const auto& [key, attribute] : kTintKeys) {
        const auto tint = json.Optional(key);
        if (!tint) continue;
        // Both limits are themselves allowed: 0 and 100 pass, 100.5 does not.
        if (tint->AsReal() < 0 || tint->AsReal() > kMostTint) tint->Fail("expected a percentage");
        format.attributes.Set(attribute, tint->AsReal());
    }
    if (const auto color = json.Optional("color")) {
        format.attributes.Set(kColorQuerySwatchBoss, ReadResource(*color, ResourceKind::kSwatch, format.database));
    }
}

// Called for the find side and for objects too, where it finds nothing to read because AllowOnly
// has already refused these keys.
void ReadTextExtras(const JsonView& json, Format& format) {
    if (const auto option = json.Optional("case")) {
        format.caseOption = option->AsString();
        if (std::ranges::count(kCaseOptions, format.caseOption) == 0) {
            option->Fail("expected TitleCase, lowercase, UPPERCASE or Sentence case");
        }
    }
    if (const auto tag = json.Optional("xmlTag")) format.xmlTag = tag->AsString();
    if (const auto mode = json.Optional("conditionMode")) format.conditionMode = mode->AsOneOf(kConditionModes);
}

/// Text is found and changed by the attributes of its characters and paragraphs. Others, such as a table's or a colour
/// criterion, would be put on text by a change, and make the document unreadable.
void RefuseOtherThanTextRuns(const JsonView& attributes) {
    constexpr AttributeLevel kTextRunLevels[] = {AttributeLevel::kCharacter, AttributeLevel::kParagraph};
    for (const auto& [key, value] : attributes.AsObject()) {
        const AttributeInfo* attribute = FindAttribute(key, AttributeDomain::kText);
        // A key that FindAttribute does not know passes here and is left to ReadAttributes.
        if (attribute && std::ranges::count(kTextRunLevels, attribute->level) == 0)
            value.Fail("this attribute does not apply here");
    }
}

void ReadStylesAndAttributes(const JsonView& json, Format& format) {
    std::vector<std::string_view> keys{"attributes"};
    for (const StyleKey& key : StyleKeysOf(format.mode)) keys.push_back(key.name);
    if (HasTextExtras(format.side, format.mode)) keys.insert(keys.end(), {"case", "xmlTag", "conditionMode"});
    json.AllowOnly(keys);

    ReadTextExtras(json, format);
    for (const auto& [key, kind, resource] : StyleKeysOf(format.mode)) {
        if (const auto name = json.Optional(key)) format.styles[kind] = ReadResource(*name, resource, format.database);
    }
    if (const auto attributes = json.Optional("attributes")) {
        const auto domain = format.mode == kObjectSearchMode ? AttributeDomain::kPageItem : AttributeDomain::kText;
        if (domain == AttributeDomain::kText) RefuseOtherThanTextRuns(*attributes);
        format.attributes = ReadAttributes(*attributes, domain, format.database);
    }
}

void SendColorCriteria(const Format& format) {
    // All four criteria go first, since a new format may hold fewer: without this an earlier tint
    // range would stay beside a new single tint.
    OptionCommands::SendRemoveColorAttributes(
        format.side, {kColorQuerySwatchBoss, kColorQueryTintBoss, kColorQueryTintFromBoss, kColorQueryTintToBoss});
    OptionCommands::SendColorAttributes(format.side, format.attributes, format.database);
}

void SendStylesAndAttributes(const Format& format) {
    OptionCommands::SendFormat(format.mode, format.database, [&](IFindChangeFormatCmdData& data) {
        // Reset has to precede the setters, or it would undo them. The loop below then sets each
        // style that applies, named in the JSON or not, so an omitted style does not keep its
        // former value.
        data.Reset(format.side);
        data.SetAttributes(format.side, &format.attributes);
        for (const StyleKey& key : StyleKeysOf(format.mode))
            data.SetStyle(format.side, key.kind, format.styles[key.kind]);
        if (HasTextExtras(format.side, format.mode)) {
            data.SetChangeCaseOption(format.caseOption);
            data.SetChangeXMLTag(format.xmlTag);
            data.SetChangeCondMode(format.conditionMode);
        }
    });
}

Json WriteColorCriteria(const AttributeBossList& attributes, IDataBase* database) {
    Json json = Json::object();
    if (const UID* swatch = attributes.Get<UID>(kColorQuerySwatchBoss))
        json["color"] = WriteResource({database, *swatch});
    for (const auto& [key, attribute] : kTintKeys) {
        // Tests the pointer and not the value, so a tint of 0 is written.
        if (const ZQReal* tint = attributes.Get<ZQReal>(attribute)) json[key] = *tint;
    }
    return json;
}

void WriteTextExtras(const IFindChangeOptions& options, FindChangeSearchMode mode, Json& json) {
    if (const ZQString& option = options.GetChangeCaseOption(mode); !option.empty()) json["case"] = option;
    if (const ZQString& tag = options.GetChangeXMLTag(mode); !tag.empty()) json["xmlTag"] = tag;
    // Replacing is left unsaid, so a missing conditionMode means replace.
    if (options.GetChangeCondMode(mode) == kAddConditions) {
        json["conditionMode"] = NameOf<int32_t>(kAddConditions, kConditionModes);
    }
}

}  // namespace

Format ReadFormat(const JsonView& json, FindChangeSide side, FindChangeSearchMode mode, IDataBase* database) {
    Format format{side, mode, database};
    (mode == kColorSearchMode ? ReadColorCriteria : ReadStylesAndAttributes)(json, format);
    return format;
}

void ReplaceFormat(const Format& format) {
    (format.mode == kColorSearchMode ? SendColorCriteria : SendStylesAndAttributes)(format);
}

Json WriteFormat(const IFindChangeOptions& options, FindChangeSide side, FindChangeSearchMode mode) {
    IDataBase* database = options.GetUIDAttrDB();
    const AttributeBossList& attributes = *options.GetAttributes(side, database, mode, WhenMissing::kDrop);
    if (mode == kColorSearchMode) return WriteColorCriteria(attributes, database);

    Json json = Json::object();
    for (const StyleKey& key : StyleKeysOf(mode)) {
        const UID style = options.GetStyle(side, key.kind, database, mode, WhenMissing::kDrop);
        // A style that is not set is omitted, as are empty attributes below, so a format without
        // any settings is written as an empty object.
        if (style) json[key.name] = WriteResource({database, style});
    }
    if (!attributes.IsEmpty()) json["attributes"] = WriteAttributes(attributes, database);
    if (HasTextExtras(side, mode)) WriteTextExtras(options, mode, json);
    return json;
}
