/*
 * Runs a colour search or change for a script and answers with a number. HandleMethod picks the
 * direction, and RunColorMethod checks the tint settings, gets the strider and holds a
 * ColorSearchTarget while FindColors or ChangeColors works. The strider is the shared state: the
 * commands receive it and search the document that the target object has set on it. Finding takes
 * one command per hit, changing a single command for everything.
 */
#include "IColorSearchStrider.h"
#include "IFindChangeColorData.h"
#include "IFindChangeOptions.h"
#include "StriderLookup.h"
#include "TextStriderImplementationIDs.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/command/CmdUtils.h"
#include "host/database/IDataBase.h"
#include "host/script/CScriptProvider.h"
#include "host/script/ITextScriptUtils.h"
#include "plugins/FactoryRecord.h"
#include "scripting/FindChangeScriptingUtils.h"

// The find and change methods of the colour mode: they count the swatch's uses in the method's target.

namespace FindChangeScripting {
namespace {

using namespace FindChangeScript;

/// A tint range needs both of its bounds, unless an exact tint takes its place.
ErrorCode CheckColorTintValues(const IFindChangeOptions& options) {
    // Only the presence of the attributes is tested, not their values. Without a list, or with an
    // exact tint, there is no range to check. A lower bound alone gives true against false and is
    // refused; both bounds or neither pass.
    const AttributeBossList* find = options.GetFindAttributes(options.GetUIDAttrDB(), kColorSearchMode);
    if (!find || find->Has(kColorQueryTintBoss)) return kSuccess;
    const bool hasLower = find->Has(kColorQueryTintFromBoss);
    const bool hasUpper = find->Has(kColorQueryTintToBoss);
    return hasLower == hasUpper ? kSuccess : kFindChangeInvalidTintError;
}

/// Confines the colour search to the target's document (all open documents for the application) for as long as it
/// lives; the panel's searches see no confinement afterwards.
class ColorSearchTarget {
public:
    // The strider is kept by reference, so it must outlive this object.
    ColorSearchTarget(IColorSearchStrider& strider, IFindChangeOptions& options, const IScriptRequestData* request,
                      const IScript* parent)
        : fStrider(strider) {
        const auto& context = request->GetRequestContext();
        const bool isApplication = parent->IsObjectOfType(ScriptTypes::kApplication, context);
        options.SetScope(isApplication ? kAllDocumentsScope : kDocumentScope, kColorSearchMode);
        // An invalid reference stands for no confinement. It serves the application and also a
        // parent without a database, which has no root to ask for.
        IDataBase* database = parent->GetDataBase(context);
        fStrider.SetTargetDocument(isApplication || !database ? kInvalidUIDRef : database->GetRoot());
    }
    ~ColorSearchTarget() { fStrider.SetTargetDocument(kInvalidUIDRef); }
    // A copy would lift the confinement when it is destroyed, while the first object's search may
    // still be running.
    ColorSearchTarget(const ColorSearchTarget&) = delete;
    ColorSearchTarget& operator=(const ColorSearchTarget&) = delete;

private:
    IColorSearchStrider& fStrider;
};

// Tells the states that count as a find from all others; any other state ends the loop in
// FindColors.
bool IsHit(ColorSearchStriderState state) {
    return state == kColorSearchObjectHit || state == kColorSearchTextHit || state == kColorSearchTableHit;
}

// Processes a new command on the same strider until one reports no hit. An object hit, a text hit
// and then the finished state take three commands and return 2.
ErrorCode FindColors(IColorSearchStrider& strider, IScriptRequestData* request, IScript* parent) {
    strider.Start();
    int32_t count = 0;
    ErrorCode error = kSuccess;
    // The state starts as a hit only to let the first pass run; it is not counted, since counting
    // follows the command.
    for (ColorSearchStriderState state = kColorSearchObjectHit; IsHit(state);) {
        const InterfacePtr<ICommand> command =
            CreateStriderCommand(kFindColorCmdBoss, &strider, &IFindChangeColorData::SetColorSearchStrider);
        if (!command) return kFailure;
        error = CmdUtils::ProcessCommand(command);
        // A failed command counts as the end, so the hits found before it are still returned,
        // together with the error code.
        state =
            error == kSuccess ? InterfacePtr<IFindChangeColorData>(command)->GetSearchState() : kColorSearchFinished;
        if (IsHit(state)) ++count;
    }
    request->AppendReturnData(parent, request->GetRequestID(), ScriptData(count));
    return error;
}

ErrorCode ChangeColors(IColorSearchStrider& strider, IScriptRequestData* request, IScript* parent) {
    const InterfacePtr<ICommand> command =
        CreateStriderCommand(kReplaceAllColorCmdBoss, &strider, &IFindChangeColorData::SetColorSearchStrider);
    if (!command) return kFailure;
    const ErrorCode error = CmdUtils::ProcessCommand(command);
    // The counts are read whether or not the command succeeded, and only the number of changes
    // goes back to the script.
    const ResultCounts counts = InterfacePtr<IFindChangeColorData>(command)->GetResultCounts();
    request->AppendReturnData(parent, request->GetRequestID(), ScriptData(counts.changed));
    return error;
}

ErrorCode RunColorMethod(bool changes, IScriptRequestData* request, IScript* parent) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    if (!options) return kFailure;
    // Comes before the strider is queried and the scope is set, so a refused tint range leaves
    // both untouched.
    if (const ErrorCode error = CheckColorTintValues(*options); error != kSuccess) return error;
    if (!changes) UtilsBoss::QueryUtils<ITextScriptUtils>()->PrepareForSearch(parent);

    const InterfacePtr<IColorSearchStrider> strider =
        QueryStrider<IColorSearchStrider>(kColorSearchStriderService, kColorSearchStriderServiceProviderBoss);
    if (!strider) return kFailure;
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, before
    // the search. Declared after the strider, it is also destroyed before the strider's pointer is
    // released.
    const ColorSearchTarget target(*strider, *options, request, parent);
    return changes ? ChangeColors(*strider, request, parent) : FindColors(*strider, request, parent);
}

class FindChangeColorScriptProvider final : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* parent) override {
        if (method == kChangeColorMethod) return RunColorMethod(true, request, parent);
        if (method == kFindColorMethod) return RunColorMethod(false, request, parent);
        return CScriptProvider::HandleMethod(method, request, parent);
    }
};

const Factory<FindChangeColorScriptProvider> kFactory(kFindChangeColorScriptProviderImpl);

}  // namespace
}  // namespace FindChangeScripting
