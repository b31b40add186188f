/*
 * Reads and writes the object style that find/change looks for or applies. A write starts from the
 * preference object's own database with no style, lets the type of the script value decide how the
 * style is chosen, then hands database and UID together to the format command. The pair has to
 * stay together because a UID means something only within its database. A read goes through
 * RunFramed and turns the stored UID into a name. Both directions work on the object search mode,
 * whatever mode the call carries.
 */
#include "host/attribute/Resources.h"
#include "host/layout/IDocument.h"
#include "host/script/IStylePropertyUtils.h"
#include "scripting/prefs/PropertyFrame.h"
#include "scripting/prefs/ScriptOptionCommand.h"

namespace ScriptPreferences {
namespace {

using FindChangeScript::kChangePreferenceObjects;
using FindChangeScript::kFindPreferenceObjects;

/// Where the format command finds the style.
struct StyleChoice {
    // Starts as the preference object's database and changes only when a style from elsewhere is
    // chosen.
    IDataBase* database;
    // kInvalidUID stands for no style; the command is still processed with it, so choosing nothing
    // is a real write.
    UID style;
};

/// The class of the object-mode preferences of the call's side.
ScriptID OwnClassOf(const PropertyCall& call) {
    // Both tables are indexed by search mode, so the side picks the table and kObjectSearchMode
    // the entry.
    const auto& objects = call.row.side == kFindSide ? kFindPreferenceObjects : kChangePreferenceObjects;
    return objects[kObjectSearchMode].object;
}

// Gives kInvalidUID when the utilities or the style table cannot be had, so callers see the same
// result as for an unknown name.
UID FindStyleNamed(IScript* owner, const ScriptInfo::RequestContext& context, const ZQString& name) {
    const auto utils = UtilsBoss::QueryUtils<IStylePropertyUtils>();
    const InterfacePtr<IStyleNameTable> styles =
        utils ? utils->QueryStyleLookup(owner, context, ScriptTypes::kObjectStyle) : nullptr;
    return styles ? styles->FindByName(name, 0) : kInvalidUID;
}

/// The first open document that has a style of the name.
std::optional<StyleChoice> FindStyleInDocuments(const PropertyCall& call, const ZQString& name) {
    const auto documents = QuerySessionInterface<IDocumentList>();
    const auto scriptUtils = UtilsBoss::QueryUtils<IScriptUtils>();
    if (!documents || !scriptUtils) return std::nullopt;
    // The order of the document list decides: if the second and third documents both have the
    // name, the second one's style is taken.
    for (const UIDRef& document : documents->GetDocuments()) {
        const InterfacePtr<IScript> object = scriptUtils->QueryScriptObject(document);
        // A document without a script object cannot be searched by name and is passed over without
        // an error.
        if (!object) continue;
        if (const UID style = FindStyleNamed(object, call.GetContext(), name)) {
            // The database must come from the document that had the match, since the UID would
            // point to something else in the preference object's own.
            return StyleChoice{object->GetDataBase(call.GetContext()), style};
        }
    }
    return std::nullopt;
}

/// Whether a style of another database than the preference object's may be taken. The change side took only its own
/// before version 4.
bool TakesStyleOfOtherDataBase(const PropertyCall& call, ScriptID objectClass) {
    // A preference object of another class keeps to its own database, whatever the side or the
    // script version.
    if (objectClass != OwnClassOf(call)) return false;
    return call.row.side == kFindSide || call.GetContext().GetVersion() >= kTavo4ScriptVersion;
}

/// A name, empty for none: the preference object's own styles first, then those of the open documents.
ErrorCode ChooseStyleByName(const PropertyCall& call, const ScriptData& value, ScriptID objectClass,
                            StyleChoice* choice) {
    ZQString name;
    if (const ErrorCode error = value.GetString(&name)) return error;
    // The choice stays as WriteObjectStyle prepared it: own database, no style.
    if (name.empty()) return kSuccess;
    choice->style = FindStyleNamed(call.script, call.GetContext(), name);
    if (choice->style) return kSuccess;
    if (objectClass == OwnClassOf(call)) {
        if (const std::optional<StyleChoice> found = FindStyleInDocuments(call, name)) {
            *choice = *found;
            return kSuccess;
        }
    }
    return ReportInvalidValue(call, kInvalidPropertyParameterError);
}

/// An object style, or the empty reference for none.
ErrorCode ChooseStyleObject(const PropertyCall& call, const ScriptData& value, ScriptID objectClass,
                            StyleChoice* choice) {
    InterfacePtr<IScript> object;
    if (const ErrorCode error = value.GetObject(&object)) return error;
    if (!object) return kSuccess;
    const InterfacePtr<IResource> style(object);
    // Scripts can pass an object of some other kind here, so both the interface and the resource
    // kind are checked before its UID is used.
    if (!style || style->GetKind() != ResourceKind::kObjectStyle) {
        return ReportInvalidValue(call, kInvalidPropertyParameterError);
    }
    const UIDRef styleRef = GetUIDRef(style);
    // A style of the preference object's own database passes without the class and version test;
    // only a foreign one has to qualify.
    if (styleRef.GetDataBase() != choice->database && !TakesStyleOfOtherDataBase(call, objectClass)) {
        return ReportInvalidValue(call, kObjectStyleOfOtherDataBaseError);
    }
    *choice = {styleRef.GetDataBase(), styleRef.GetUID()};
    return kSuccess;
}

// Sorts the value by its script type. On success the choice is either filled or left at no style;
// on an error the caller processes no command.
ErrorCode ChooseStyle(const PropertyCall& call, const ScriptData& value, StyleChoice* choice) {
    const ScriptID objectClass = call.script->GetScriptClass(call.GetContext());
    switch (value.GetType()) {
        case ScriptDataType::kString:
            return ChooseStyleByName(call, value, objectClass, choice);
        case ScriptDataType::kObject:
            return ChooseStyleObject(call, value, objectClass, choice);
        case ScriptDataType::kEnumeration:
        case ScriptDataType::kNothing:
            // Nothing can arrive as an enumeration as well as an empty value, so both types ask
            // IsNothing; another enumerator is reported as invalid.
            return IsNothing(value) ? kSuccess : ReportInvalidValue(call, kInvalidPropertyParameterError);
        default:
            return ReportInvalidValue(call, kInvalidPropertyParameterError);
    }
}

ErrorCode WriteObjectStyle(const PropertyCall& call) {
    ScriptData value;
    // A set without a value is reported as a missing parameter, which keeps it apart from an
    // explicit nothing that clears the style.
    if (ExtractValue(call, &value)) {
        const auto utils = UtilsBoss::QueryUtils<IScriptErrorUtils>();
        return utils ? utils->SetMissingPropertyErrorData(call.request, call.row.property)
                     : kScriptMissingParameterError;
    }
    StyleChoice choice{call.script->GetDataBase(call.GetContext()), kInvalidUID};
    if (const ErrorCode error = ChooseStyle(call, value, &choice)) return error;

    return ProcessOptionCommand(call.row.command, kObjectSearchMode, [&](ICommand* command) {
        return EditCommandData<IFindChangeFormatCmdData>(command, [&](IFindChangeFormatCmdData& data) {
            data.SetTargetDB(choice.database);
            data.SetStyle(call.row.side, kObjectStyleKind, choice.style);
        });
    });
}

}  // namespace

/// A read gives the style's name, empty for none; a write takes a name, a style or nothing.
ErrorCode ObjectStyleProperty(const PropertyCall& call) {
    // Writes leave before RunFramed, so they do not depend on the session's options being there.
    // The write function passed below only completes the call and is not reached.
    if (call.request->IsPropertyPut()) return WriteObjectStyle(call);
    return RunFramed(
        call, kSuccess,
        [&](IFindChangeOptions& options, ScriptData* value) {
            IDataBase* database = options.GetUIDAttrDB();
            // Without an attribute database there is nothing to look up, and the invalid UID then
            // reads as an empty name.
            const UID style = database ? options.GetStyle(call.row.side, kObjectStyleKind, database, kObjectSearchMode,
                                                          WhenMissing::kDrop)
                                       : kInvalidUID;
            value->SetString(style ? GetResourceName({database, style}) : ZQString());
            return kSuccess;
        },
        [](IFindChangeOptions&) { return kSuccess; });
}

}  // namespace ScriptPreferences
