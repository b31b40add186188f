#include "IFindChangeOptions.h"
#include "IObjectFindChangeCmdData.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/script/CScriptProvider.h"
#include "object/ObjectWalk.h"
#include "plugins/FactoryRecord.h"
#include "scripting/FindChangeScriptingUtils.h"

// The find and change methods of the object mode: they walk the page items of the method's target.

namespace FindChangeScripting {
namespace {

using namespace FindChangeScript;

/// The object strider, set to walk the page items of `parent` by the object mode's options: all open documents for
/// the application, a document, or else the parent itself. Nil when the strider or the options are missing.
InterfacePtr<IObjectStrider> SetObjectScopeFromScriptTarget(IScriptRequestData* request, IScript* parent) {
    InterfacePtr<IObjectStrider> strider = LookUpObjectStrider();
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    if (!strider || !Assert(options, "Failed to obtain a find change option interface")) return nullptr;

    const auto& context = request->GetRequestContext();
    IDataBase* database = parent->GetDataBase(context);
    ObjectStriderScope scope = kObjectStriderSelection;
    if (parent->IsObjectOfType(ScriptTypes::kApplication, context)) scope = kObjectStriderAllDocuments;
    if (parent->IsObjectOfType(ScriptTypes::kDocument, context)) scope = kObjectStriderDocument;

    ObjectStriderOptions walk = MakeObjectStriderOptions(*options, kObjectSearchMode, scope);
    if (scope == kObjectStriderDocument) walk.fTarget = database->GetRoot();
    if (scope == kObjectStriderSelection) walk.fSelection = UIDList(database, {GetUID(parent)});
    strider->SetOptions(std::move(walk));
    return strider;
}

/// Processes the command; `item` is what it reports, or nothing.
ErrorCode ProcessObjectCommand(ClassID commandClass, IObjectStrider* strider, FindChangeResult* status, UIDRef* item) {
    const InterfacePtr<ICommand> command =
        CreateStriderCommand(commandClass, strider, &IObjectFindChangeCmdData::SetObjectStrider);
    if (!command) return kFailure;
    if (const ErrorCode error = CmdUtils::ProcessCommand(command); error != kSuccess) return error;
    const InterfacePtr<IObjectFindChangeCmdData> data(command);
    *status = data->GetStatus();
    *item = *status == kFindChangeFound ? data->GetFoundItem() : kInvalidUIDRef;
    return kSuccess;
}

/// A change lists only the items that it changed.
ErrorCode RunObjectMethod(bool changes, IScriptRequestData* request, IScript* parent) {
    if (!QuerySessionPreferences<IFindChangeOptions>()) return kFailure;
    const InterfacePtr<IObjectStrider> strider = SetObjectScopeFromScriptTarget(request, parent);
    if (!strider) return kFailure;

    ScriptObjectList objects;
    for (FindChangeResult status = kFindChangeFound; status == kFindChangeFound;) {
        UIDRef item;
        if (const ErrorCode error = ProcessObjectCommand(kFindObjectCmdBoss, strider, &status, &item);
            error != kSuccess) {
            return error;
        }
        if (status != kFindChangeFound) break;
        if (changes) {
            FindChangeResult changed = kFindChangeNoResult;
            if (const ErrorCode error = ProcessObjectCommand(kReplaceObjectCmdBoss, strider, &changed, &item);
                error != kSuccess) {
                return error;
            }
        }
        if (InterfacePtr<IScript> object{item}) objects.push_back(std::move(object));
    }
    return AppendObjectList(parent, request, std::move(objects));
}

class FindChangeObjectScriptProvider final : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* parent) override {
        if (method == kChangeObjectMethod) return RunObjectMethod(true, request, parent);
        if (method == kFindObjectMethod) return RunObjectMethod(false, request, parent);
        return CScriptProvider::HandleMethod(method, request, parent);
    }
};

const Factory<FindChangeObjectScriptProvider> kFactory(kFindChangeObjectScriptProviderImpl);

}  // namespace
}  // namespace FindChangeScripting
