/*
 * Answers the "options" request, which changes the search options that it names and returns all of
 * them as they then stand. A table of fields drives both directions: each has a reader that checks
 * a JSON value and returns a deferred command, and a writer that gives the current value.
 * SetOptions first reads the whole request, then ends the running walks, and only then runs the
 * commands in one sequence. A value that a reader rejects therefore stops the request before
 * anything has changed. The search mode is settled before the other fields, because many of them
 * are kept by mode.
 */
#include <functional>

#include "FormatJson.h"
#include "OptionCommands.h"
#include "Requests.h"
#include "host/core/ErrorUtils.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/layout/IDocument.h"
#include "host/text/IArabicSearchOptions.h"

namespace {

using namespace OptionCommands;
using Options = IFindChangeOptions;
using Mode = FindChangeSearchMode;

// Used both ways: to read the `mode` of a request and to name the current mode in the answer.
constexpr std::pair<std::string_view, Mode> kModes[] = {
    {"text", kTextSearchMode},
    {"grep", kGrepSearchMode},
    {"glyph", kGlyphSearchMode},
    {"object", kObjectSearchMode},
    {"transliterate", kTransliterateSearchMode},
    {"color", kColorSearchMode},
};

/// A name stands for the first scope that it is listed with.
constexpr std::pair<std::string_view, FindChangeScope> kScopes[] = {
    {"all", kAllDocumentsScope},   {"document", kDocumentScope},   {"story", kStoryScope},
    {"toEnd", kToEndOfStoryScope}, {"selection", kSelectionScope}, {"all", kDefaultScope},
    {"toEnd", kRestOfStoryScope},
};

/// Sets an option through its command. A failure is left in the global error code.
using Change = std::function<void()>;

// One key of the request and of the answer. The two steps of `read` let a request be checked to
// its end before its first command runs.
struct Field {
    std::string_view name;
    /// Checks the value, and changes nothing yet.
    std::function<Change(const JsonView& value, Mode mode)> read;
    std::function<Json(const Options& options, Mode mode)> write;
};

// The database in which the names in a format are looked up: the front document's, or the
// workspace's when no document is open.
IDataBase* GetDataBaseOfNames() {
    const auto documents = QuerySessionInterface<IDocumentList>();
    const UIDRef front = documents ? documents->GetFrontDocument() : kInvalidUIDRef;
    return front ? front.GetDataBase() : GetDataBase(GetExecutionContextSession()->QueryWorkspace());
}

// AsBool runs while the request is read, so a value of the wrong type fails there; the callable
// that is returned holds only the checked value.
auto BoolReader(ClassID command) {
    return [=](const JsonView& value, Mode mode) { return std::bind_front(SendBool, command, value.AsBool(), mode); };
}

Field FlagField(std::string_view name, ClassID command, Options::Flag flag) {
    return {name, BoolReader(command), [=](const Options& options, Mode mode) { return options.GetFlag(flag, mode); }};
}

// For options whose getter is on IArabicSearchOptions, another interface of the same options
// object, which is queried at each write.
Field AddInField(std::string_view name, ClassID command, bool (IArabicSearchOptions::*get)(int32_t) const) {
    return {name, BoolReader(command), [=](const Options& options, Mode mode) {
                return (*InterfacePtr<IArabicSearchOptions>(&options).*get)(mode);
            }};
}

// Several scopes share a name, so reading back what was written may change the scope:
// kDefaultScope is written as "all", and "all" is read as kAllDocumentsScope.
Field ScopeField() {
    return {"scope",
            [](const JsonView& value, Mode mode) {
                return std::bind_front(SendInt, kScopeCmdBoss, value.AsOneOf(kScopes), mode);
            },
            [](const Options& options, Mode mode) { return NameOf(options.GetScope(mode), kScopes); }};
}

// The command differs by side already, so `side` serves only the writer, whose getter is shared by
// both sides.
Field StringField(std::string_view name, ClassID command, FindChangeSide side) {
    return {
        name,
        [=](const JsonView& value, Mode mode) { return std::bind_front(SendString, command, value.AsString(), mode); },
        [=](const Options& options, Mode mode) { return ToUTF8(options.GetString(side, mode)); }};
}

template <class Enum>
Field TypeField(std::string_view name, ClassID command, Enum (Options::*get)() const, Enum last) {
    // `last` is the highest value accepted, itself included, and must be the enum's last member as
    // the values are checked as a plain range from 0. The getter takes no mode, though the command
    // is still sent one.
    return {name,
            [=](const JsonView& value, Mode mode) {
                if (value.AsInt() < 0 || value.AsInt() > last) value.Fail("expected 0 to " + std::to_string(last));
                return std::bind_front(SendInt, command, value.AsInt(), mode);
            },
            [=](const Options& options, Mode) { return static_cast<int32_t>((options.*get)()); }};
}

Field GlyphField(std::string_view name, FindChangeSide side) {
    return {name,
            [=](const JsonView& value, Mode) {
                // Whether a font has the glyph is for the search to say.
                const bool isFind = side == kFindSide;
                const int32_t id = value.AsInt();
                // The lower bound depends on the side: -2 is accepted for `findGlyph` but refused
                // for `changeGlyph`, where -1 is the least. There is no upper bound.
                if (id < (isFind ? kAnyMissingGlyph : kNoGlyph)) {
                    value.Fail(isFind ? "expected a glyph ID, -1 for none, or -2 for the glyph of a missing character"
                                      : "expected a glyph ID, or -1 for none");
                }
                return std::bind_front(SendGlyphID, side, id);
            },
            [=](const Options& options, Mode) { return options.GetGlyphID(side); }};
}

Field FontGroupField(std::string_view name, FindChangeSide side) {
    return {name, [=](const JsonView& value, Mode) { return std::bind_front(SendROSFlag, side, value.AsBool()); },
            [=](const Options& options, Mode) { return options.GetROSFlag(side); }};
}

// Registry and ordering are set by one command but are separate keys here, so the other name is
// read back and sent along. This happens when the change runs, not when the request is read: with
// both `findRegistry` and `findOrdering` in a request, the second change must see what the first
// one set, or it would put the old registry back.
void SendOneROSName(FindChangeSide side, ZQString ROSNames::*which, const ZQString& name) {
    ROSNames names = QuerySessionPreferences<Options>()->GetROSNames(side);
    names.*which = name;
    SendROSNames(side, names);
}

Field ROSNameField(std::string_view name, FindChangeSide side, ZQString ROSNames::*which) {
    return {name,
            [=](const JsonView& value, Mode) { return std::bind_front(SendOneROSName, side, which, value.AsString()); },
            [=](const Options& options, Mode) { return options.GetROSNames(side).*which; }};
}

Field FormatField(std::string_view name, FindChangeSide side) {
    return {name,
            [=](const JsonView& value, Mode mode) {
                // ReadFormat runs at once, so that a faulty format stops the request before any
                // change; only ReplaceFormat is put off.
                return std::bind_front(ReplaceFormat, ReadFormat(value, side, mode, GetDataBaseOfNames()));
            },
            [=](const Options& options, Mode mode) { return WriteFormat(options, side, mode); }};
}

/// Every field but `mode`, which decides what the others mean.
const Field kFields[] = {
    StringField("find", kFindStringCmdBoss, kFindSide),
    StringField("change", kReplaceStringCmdBoss, kChangeSide),
    ScopeField(),
    FlagField("caseSensitive", kCaseSensitiveCmdBoss, Options::kCaseSensitive),
    FlagField("wholeWord", kEntireWordCmdBoss, Options::kEntireWord),
    FlagField("kanaSensitive", kKanaSensitiveCmdBoss, Options::kKanaSensitive),
    FlagField("widthSensitive", kWidthSensitiveCmdBoss, Options::kWidthSensitive),
    AddInField("diacriticSensitive", kDiacriticsCmdBoss, &IArabicSearchOptions::GetDiacritics),
    AddInField("kashidaSensitive", kKashidasCmdBoss, &IArabicSearchOptions::GetKashidas),
    FlagField("backwards", kSearchBackwardsCmdBoss, Options::kSearchBackwards),
    FlagField("footnotes", kIncludeFootnotesCmdBoss, Options::kIncludeFootnotes),
    FlagField("masterPages", kIncludeMasterPagesCmdBoss, Options::kIncludeMasterPages),
    FlagField("hiddenLayers", kIncludeHiddenLayersCmdBoss, Options::kIncludeHiddenLayers),
    FlagField("lockedLayers", kIncludeLockedLayersForFindCmdBoss, Options::kIncludeLockedLayersForFind),
    FlagField("lockedStories", kIncludeLockedStoriesForFindCmdBoss, Options::kIncludeLockedStoriesForFind),
    TypeField("findType", kFindCharacterTypeCmdBoss, &Options::GetFindCharType, kCharTypeFarsiDigits),
    TypeField("changeType", kReplaceCharacterTypeCmdBoss, &Options::GetReplaceCharType, kCharTypeFarsiDigits),
    TypeField("objectType", kObjectSearchTypeCmdBoss, &Options::GetObjectType, kObjectTypeUnassignedFrames),
    GlyphField("findGlyph", kFindSide),
    GlyphField("changeGlyph", kChangeSide),
    FontGroupField("findFontGroup", kFindSide),
    FontGroupField("changeFontGroup", kChangeSide),
    ROSNameField("findRegistry", kFindSide, &ROSNames::registry),
    ROSNameField("findOrdering", kFindSide, &ROSNames::ordering),
    ROSNameField("changeRegistry", kChangeSide, &ROSNames::registry),
    ROSNameField("changeOrdering", kChangeSide, &ROSNames::ordering),
    FormatField("findFormat", kFindSide),
    FormatField("changeFormat", kChangeSide),
};

std::vector<Change> ReadChanges(const JsonView& request, Mode mode) {
    // `do` is not read here, but is a key of the request and must be let through with `mode` and
    // the fields.
    std::vector<std::string_view> keys{"do", "mode"};
    for (const Field& field : kFields) keys.push_back(field.name);
    request.AllowOnly(keys);

    std::vector<Change> changes;
    if (const auto name = request.Optional("mode")) {
        // The new mode replaces the current one for all the fields below, and its command goes
        // first. A request with `mode` "grep" and a `find` string thus sets the string of the grep
        // search, whichever mode was current.
        mode = name->AsOneOf(kModes);
        changes.emplace_back(std::bind_front(SendSearchMode, mode));
    }
    // Changes are made in the order of the table, whatever the order of keys in the request.
    for (const Field& field : kFields) {
        if (const auto value = request.Optional(field.name)) changes.push_back(field.read(*value, mode));
    }
    return changes;
}

/// All of them or none.
void MakeChanges(const std::vector<Change>& changes) {
    // Must stay alive until the error code has been looked at, so that the throw below leaves the
    // sequence with the error still set.
    const CommandSequence sequence = CmdUtils::BeginCommandSequence();
    for (const Change& change : changes) change();
    // Looked at once, after all the commands: they return nothing, and a failed one shows only in
    // the global code.
    if (ErrorUtils::ZQGetGlobalErrorCode() != kSuccess) throw InputError("the options could not be set");
}

Json WriteOptions(const Options& options) {
    const Mode mode = options.GetSearchMode();
    Json json{{"mode", NameOf(mode, kModes)}};
    // Fields kept by mode are written for the current mode alone; to see those of another, a
    // request has to switch to it.
    for (const Field& field : kFields) json[field.name] = field.write(options, mode);
    return json;
}

Json SetOptions(Workbench& workbench, const JsonView& request) {
    const auto options = QuerySessionPreferences<Options>();
    // The current mode holds for a request that names none. A request without any fields gives an
    // empty list, and so just reports the options.
    const std::vector<Change> changes = ReadChanges(request, options->GetSearchMode());
    // Comes after the reading, so that a rejected request leaves the walks alone, and before the
    // changes, so that no walk goes on under altered options.
    EndWalks(workbench);
    MakeChanges(changes);
    return {{"options", WriteOptions(*options)}};
}

const RequestTable kRequests{{"options", SetOptions}};

}  // namespace
