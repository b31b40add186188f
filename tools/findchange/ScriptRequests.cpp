/*
 * Carries out one scripting call described in JSON and reports the engine's code, value and
 * message. RunScript resolves the target, guards the session with ScriptAtWork, and lets
 * CallMethod or AccessProperty fill a request, which Dispatch sends and condenses into an Outcome.
 * ReadValue and ReadObject turn JSON into script values on the way in; DescribeValue and
 * DescribeObject do the reverse on the way out. ReadValue and DescribeValue recurse through lists
 * and records. Malformed input raises InputError, whereas a method or property that the engine
 * refuses still gets a normal answer with its code.
 */
#include "Names.h"
#include "Requests.h"
#include "core/Environment.h"
#include "host/attribute/Resources.h"
#include "host/core/ErrorUtils.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/script/IScriptEngine.h"
#include "host/script/IScriptUtils.h"
#include "host/script/ITextScriptUtils.h"
#include "host/text/ITextModel.h"

// The request `script`: a method of an object, or a property of an object or of a preference object, as a script would
// call it. Values cross as JSON: null is nothing, {"enum": "Fgrs"} an enumerator, {"record": {...}} a record, and
// objects are named as in the other requests.

namespace {

constexpr std::string_view kKeys[] = {"do",  "method", "target", "parameters",   "object",
                                      "get", "set",    "value",  "cancelAtPoll", "version"};

/// The named objects of a document that scripts can be given, by the key that names them.
constexpr std::pair<std::string_view, ResourceKind> kResourceKeys[] = {
    {"swatch", ResourceKind::kSwatch},
    {"characterStyle", ResourceKind::kCharacterStyle},
    {"paragraphStyle", ResourceKind::kParagraphStyle},
    {"objectStyle", ResourceKind::kObjectStyle},
};

ScriptID ReadScriptID(const JsonView& field) {
    const ScriptID id = ScriptID::FromString(field.AsString());
    if (!id) field.Fail("expected four characters");
    return id;
}

/// The document that an object names with its `document` field, else the front one.
UIDRef DocumentOf(const Workbench& workbench, const JsonView& object) {
    return GetRequestedDocument(workbench, object);
}

InterfacePtr<IScript> ReadText(const Workbench& workbench, const JsonView& object) {
    const UIDRef story = FindStory(DocumentOf(workbench, object), object.Required("story"));
    const std::optional<JsonView> start = object.Optional("start");
    if (!start) return InterfacePtr<IScript>(story);
    object.AllowOnly({"document", "story", "start", "end"});
    const InterfacePtr<ITextModel> model(story);
    // Both limits are inclusive, so an empty range is allowed, even behind the last character. In
    // a story of length 10, `start` 4 leaves 4 to 10 for `end`, and `start` 10 leaves just 10.
    const TextIndex from = start->AsIntWithin(0, model->TotalLength());
    const TextIndex to = object.Required("end").AsIntWithin(from, model->TotalLength());
    return UtilsBoss::QueryUtils<ITextScriptUtils>()->CreateTextObject(model, from, to, {}, 0);
}

InterfacePtr<IScript> ReadResource(const Workbench& workbench, const JsonView& object, std::string_view key,
                                   ResourceKind kind) {
    object.AllowOnly({"document", key});
    // Here a missing `document` does not mean the front document, as it does in DocumentOf, but
    // the database of the session's own workspace. The same swatch name can therefore lead to
    // different objects with and without `document`.
    IDataBase* database = object.Optional("document") ? DocumentOf(workbench, object).GetDataBase()
                                                      : GetDataBase(GetExecutionContextSession()->QueryWorkspace());
    const JsonView name = object.Required(key);
    const UID resource = QueryWorkspaceOf(database)->Find(kind, name.AsString());
    if (!resource) name.Fail("there is no such " + ZQString(key));
    return InterfacePtr<IScript>(UIDRef(database, resource));
}

/// Top, left, bottom and right.
GridArea ReadGridArea(const JsonView& cells) {
    const std::vector<JsonView> edges = cells.AsArray();
    // Bottom and right lie one past the last cell: [1, 0, 3, 2] covers rows 1 and 2 and columns 0
    // and 1.
    if (edges.size() != 4) cells.Fail("expected top, left, bottom and right");
    return {edges[0].AsInt(), edges[1].AsInt(), edges[2].AsInt(), edges[3].AsInt()};
}

/// An object named by its keys: nothing for the application.
InterfacePtr<IScript> ReadObject(const Workbench& workbench, const JsonView& object) {
    const auto utils = UtilsBoss::QueryUtils<IScriptUtils>();
    if (object.Optional("story")) return ReadText(workbench, object);
    if (const std::optional<JsonView> item = object.Optional("item")) {
        object.AllowOnly({"document", "item"});
        return utils->QueryScriptObject(FindItem(DocumentOf(workbench, object), *item));
    }
    if (const std::optional<JsonView> tableID = object.Optional("table")) {
        object.AllowOnly({"document", "table", "cells"});
        const UIDRef table = FindNamed(NameKind::kTable, DocumentOf(workbench, object), *tableID);
        const std::optional<JsonView> cells = object.Optional("cells");
        if (!cells) return utils->QueryScriptObject(table);
        return UtilsBoss::QueryUtils<ITextScriptUtils>()->CreateCellsObject(table, ReadGridArea(*cells), {});
    }
    if (const std::optional<JsonView> element = object.Optional("element")) {
        object.AllowOnly({"document", "element"});
        return utils->QueryScriptObject(FindNamed(NameKind::kElement, DocumentOf(workbench, object), *element));
    }
    for (const auto& [key, kind] : kResourceKeys) {
        if (object.Optional(key)) return ReadResource(workbench, object, key, kind);
    }
    // Tested last because `document` also accompanies the keys above, where it merely says in
    // which document to look.
    if (object.Optional("document")) {
        object.AllowOnly({"document"});
        return utils->QueryScriptObject(DocumentOf(workbench, object));
    }
    // No known key is left here, so a misspelled one such as `itm` fails and does not end up
    // addressing the application. An empty object passes.
    object.AllowOnly({});
    return utils->QueryApplicationObject();
}

ScriptData ReadValue(const Workbench& workbench, const JsonView& value) {
    const Json& raw = value.Raw();
    if (raw.is_null()) return ScriptData::Nothing();
    if (raw.is_boolean()) return ScriptData(value.AsBool());
    // Integers have to be tested first, since is_number holds for them too: 3 becomes a whole
    // number and 3.0 a real.
    if (raw.is_number_integer()) return ScriptData(value.AsInt());
    if (raw.is_number()) return ScriptData(value.AsReal());
    if (raw.is_string()) return ScriptData(value.AsString());
    if (raw.is_array()) {
        ScriptList list;
        for (const JsonView& each : value.AsArray()) list.push_back(ReadValue(workbench, each));
        return ScriptData(std::move(list));
    }
    if (const std::optional<JsonView> enumerator = value.Optional("enum")) {
        value.AllowOnly({"enum"});
        return ScriptData::Enumeration(ReadScriptID(*enumerator));
    }
    if (const std::optional<JsonView> record = value.Optional("record")) {
        value.AllowOnly({"record"});
        ScriptRecord pairs;
        for (const auto& [key, each] : record->AsObject()) {
            const ScriptID id = ScriptID::FromString(key);
            if (!id) each.Fail("a record's keys have four characters");
            pairs.emplace_back(id, ReadValue(workbench, each));
        }
        return ScriptData(std::move(pairs));
    }
    // {"null": true} is an object reference that points nowhere, which differs from a plain JSON
    // null, read above as no value. DescribeObject writes the same form.
    if (value.Optional("null")) {
        value.AllowOnly({"null"});
        return ScriptData(InterfacePtr<IScript>());
    }
    return ScriptData(ReadObject(workbench, value));
}

Json DescribeObject(const Workbench& workbench, IScript* object) {
    if (!object) return {{"null", true}};
    const ScriptID type = object->GetObjectType({});
    if (type == ScriptTypes::kApplication) return {{"application", true}};
    // A range is recognised by the interface that it offers and not by its type, and this comes
    // before the remaining type tests so that its start and end are kept in the answer.
    if (const InterfacePtr<ITextScriptRange> text{object}) {
        const InterfacePtr<ITextModel> story = text->QueryTextModel();
        const RangeData range = text->GetRange();
        return {{"story", GetName(GetUIDRef(story))}, {"start", range.start}, {"end", range.end}};
    }
    const UIDRef ref = GetUIDRef(object);
    if (type == ScriptTypes::kDocument) return {{"document", GetDocumentNumber(workbench, ref)}};
    if (type == ScriptTypes::kStory) return {{"story", GetName(ref)}};
    if (type == ScriptTypes::kXMLElement) return {{"element", GetName(ref)}};
    if (type == ScriptTypes::kTable) return {{"table", GetName(ref)}};
    // Comes before the test of `ref`, because a resource lives in a database too and would
    // otherwise be answered as an item.
    if (const InterfacePtr<IResource> resource{object}) return {{"name", resource->GetName()}};
    if (ref) return {{"item", GetName(ref)}};
    return {{"object", type.ToString()}};
}

Json DescribeValue(const Workbench& workbench, const ScriptData& value) {
    bool on = false;
    int32_t whole = 0;
    ZQReal real = 0;
    ZQString text;
    ScriptID enumerator;
    InterfacePtr<IScript> object;
    ScriptList list;
    ScriptRecord record;
    if (value.GetType() == ScriptDataType::kNothing || value.GetType() == ScriptDataType::kEmpty) return nullptr;
    // The getters serve as type tests: one that fails means that the value is of another kind, so
    // the first success settles the form of the answer.
    if (value.GetBoolean(&on) == kSuccess) return on;
    if (value.GetInt32(&whole) == kSuccess) return whole;
    if (value.GetReal(&real) == kSuccess) return real;
    if (value.GetString(&text) == kSuccess) return text;
    if (value.GetEnumeration(&enumerator) == kSuccess) return {{"enum", enumerator.ToString()}};
    if (value.GetObject(&object) == kSuccess) return DescribeObject(workbench, object);
    if (value.GetRecord(&record) == kSuccess) {
        // Made an object explicitly, because a default Json is null and an empty record would then
        // be answered as null. The array below is there for the same reason.
        Json pairs = Json::object();
        for (const auto& [id, each] : record) pairs[id.ToString()] = DescribeValue(workbench, each);
        return {{"record", pairs}};
    }
    Json answer = Json::array();
    if (value.GetList(&list) == kSuccess) {
        for (const ScriptData& each : list) answer.push_back(DescribeValue(workbench, each));
    }
    return answer;
}

/// A request of the session's engine, of the version that the request names.
InterfacePtr<IScriptRequestData> CreateScriptRequest(const JsonView& request) {
    const auto engine = QuerySessionInterface<IScriptEngine>();
    auto script = engine->CreateScriptRequest();
    if (const std::optional<JsonView> version = request.Optional("version")) {
        // The context is read, altered and put back, so that its other settings survive. A
        // `version` of 8 becomes {8, 0}; without the field, the engine's own choice stands.
        ScriptInfo::RequestContext context = script->GetRequestContext();
        context.version = {version->AsIntWithin(1, 100), 0};
        script->SetRequestContext(context);
    }
    return script;
}

// What a dispatch gave. An absent `value` means that nothing came back under the request's ID, and
// the answer then has no `value` field; a returned nothing is present and answered as null.
struct Outcome {
    ErrorCode code = kSuccess;
    std::optional<ScriptData> value;
    ZQString message;
};

Outcome Dispatch(IScriptRequestData* script, IScript* target) {
    Outcome outcome;
    outcome.code = QuerySessionInterface<IScriptEngine>()->QueryDispatcher()->DispatchRequest(script, target);
    for (const ScriptReturnData& returned : script->GetReturnData()) {
        // Return data can carry several IDs. The entry under the request's own ID is its result,
        // and a later entry with that ID replaces an earlier one.
        if (returned.id == script->GetRequestID()) outcome.value = returned.value;
    }
    outcome.message = script->GetErrorMessage();
    // The request's own message takes precedence; the global one fills in when it is empty. It has
    // to be fetched now, before ScriptAtWork's destructor resets the global error.
    if (outcome.message.empty()) outcome.message = ErrorUtils::ZQGetGlobalErrorMessage();
    return outcome;
}

Outcome CallMethod(const Workbench& workbench, const JsonView& request, IScript* target) {
    const auto script = CreateScriptRequest(request);
    script->SetRequestKind(ScriptRequestKind::kMethod);
    script->SetRequestID(ReadScriptID(request.Required("method")));
    if (const std::optional<JsonView> parameters = request.Optional("parameters")) {
        for (const auto& [key, value] : parameters->AsObject()) {
            const ScriptID id = ScriptID::FromString(key);
            if (!id) value.Fail("a parameter's name has four characters");
            script->SetRequestData(id, ReadValue(workbench, value));
        }
    }
    return Dispatch(script, target);
}

Outcome AccessProperty(const Workbench& workbench, const JsonView& request, IScript* target) {
    const auto script = CreateScriptRequest(request);
    const std::optional<JsonView> set = request.Optional("set");
    if (set) {
        script->SetRequestKind(ScriptRequestKind::kSetProperty);
        script->SetRequestID(ReadScriptID(*set));
        // The new value travels as request data under the property's own ID, so the ID must be set
        // first.
        script->SetRequestData(script->GetRequestID(), ReadValue(workbench, request.Required("value")));
    } else {
        script->SetRequestKind(ScriptRequestKind::kGetProperty);
        script->SetRequestID(ReadScriptID(request.Required("get")));
    }
    return Dispatch(script, target);
}

/// The preference object that the application offers under `preference`.
InterfacePtr<IScript> QueryPreferenceObject(const JsonView& request, const JsonView& preference, IScript* target) {
    const auto script = CreateScriptRequest(request);
    script->SetRequestKind(ScriptRequestKind::kGetProperty);
    script->SetRequestID(ReadScriptID(preference));
    const Outcome outcome = Dispatch(script, target);
    InterfacePtr<IScript> object;
    // GetObject also fills `object`, so the order counts: the code and the presence of a value are
    // checked before it, and the null test comes after.
    if (outcome.code != kSuccess || !outcome.value || outcome.value->GetObject(&object) != kSuccess || !object) {
        preference.Fail("there is no such preference object");
    }
    return object;
}

/// The state of the session while a script runs.
class ScriptAtWork {
public:
    explicit ScriptAtWork(int32_t cancelAtPoll) : fCancels(cancelAtPoll > 0) {
        ErrorUtils::ZQSetGlobalErrorCode(kSuccess);
        if (fCancels) standin::TheEnvironment().faults.cancelPollCountdown = cancelAtPoll;
    }
    ~ScriptAtWork() {
        // A script that polls fewer times than the countdown leaves a rest, which would cancel a
        // later request. This runs on exceptions too.
        if (fCancels) standin::TheEnvironment().faults.cancelPollCountdown = 0;
        // Keeps an error that the script left from being taken for one of the next request; the
        // answer draws on the Outcome instead.
        ErrorUtils::ZQSetGlobalErrorCode(kSuccess);
    }
    ScriptAtWork(const ScriptAtWork&) = delete;
    ScriptAtWork& operator=(const ScriptAtWork&) = delete;

private:
    bool fCancels;
};

Json RunScript(Workbench& workbench, const JsonView& request) {
    request.AllowOnly(kKeys);
    const std::optional<JsonView> targetField = request.Optional("target");
    InterfacePtr<IScript> target = targetField ? ReadObject(workbench, *targetField)
                                               : UtilsBoss::QueryUtils<IScriptUtils>()->QueryApplicationObject();
    if (!target) request.Required("target").Fail("scripts cannot address this object, or it does not exist");
    const std::optional<JsonView> cancelAtPoll = request.Optional("cancelAtPoll");
    const ScriptAtWork running(cancelAtPoll ? cancelAtPoll->AsIntWithin(1, INT32_MAX) : 0);

    Outcome outcome;
    // `method` wins over `set`, and `set` over `get`; `object` counts for properties alone. With
    // {"object": "abcd", "get": "efgh"} two requests are dispatched, the first to fetch the
    // preference object and the second to read its property.
    if (request.Optional("method")) {
        outcome = CallMethod(workbench, request, target);
    } else {
        if (const std::optional<JsonView> object = request.Optional("object")) {
            target = QueryPreferenceObject(request, *object, target);
        }
        outcome = AccessProperty(workbench, request, target);
    }
    EndWalks(workbench);

    Json answer{{"code", outcome.code}};
    if (outcome.value) answer["value"] = DescribeValue(workbench, *outcome.value);
    if (!outcome.message.empty()) answer["message"] = outcome.message;
    return answer;
}

const RequestTable kRequests{{"script", RunScript}};

}  // namespace
