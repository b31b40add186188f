#include "host/attribute/Resources.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/layout/IDocument.h"
#include "object/ofc/Swatches.h"
#include "scripting/prefs/PropertyFrame.h"
#include "scripting/prefs/ScriptOptionCommand.h"

namespace ScriptPreferences {
namespace {

/// A tint is a percentage; the bounds give way a little to rounding.
constexpr ZQReal kLowestTint = 0.0 - 1e-8;
constexpr ZQReal kHighestTint = 100.0 + 1e-8;

/// The colour mode's list of the call's side, as the options keep it: its swatch is one of their own database.
const AttributeBossList* GetColorList(const IFindChangeOptions& options, FindChangeSide side) {
    IDataBase* database = options.GetUIDAttrDB();
    return database ? options.GetAttributes(side, database, kColorSearchMode, WhenMissing::kDrop) : nullptr;
}

/// Where a swatch that the options keep is shown to a script: among the preference object's own swatches, else among
/// those of the open documents, the front one first. Nothing is imported, so that a read changes nothing.
UIDRef FindSwatchForScript(const PropertyCall& call, const UIDRef& kept) {
    std::vector<IDataBase*> places{call.script->GetDataBase(call.GetContext())};
    if (const auto documents = QuerySessionInterface<IDocumentList>()) {
        places.push_back(documents->GetFrontDocument().GetDataBase());
        for (const UIDRef& document : documents->GetDocuments()) places.push_back(document.GetDataBase());
    }
    for (IDataBase* database : places) {
        if (const UID swatch = database ? FindSwatchInDatabase(kept, database) : kInvalidUID) return {database, swatch};
    }
    return kInvalidUIDRef;
}

ErrorCode ReadSwatch(const PropertyCall& call, const IFindChangeOptions& options, ScriptData* value) {
    const AttributeBossList* list = GetColorList(options, call.row.side);
    const UID kept = list ? list->GetOr(kColorQuerySwatchBoss, kInvalidUID) : kInvalidUID;
    const UIDRef swatch = kept ? FindSwatchForScript(call, {options.GetUIDAttrDB(), kept}) : kInvalidUIDRef;
    const auto utils = UtilsBoss::QueryUtils<IScriptUtils>();
    if (!swatch || !InterfacePtr<ISwatch>(swatch) || !utils) return kInvalidSwatchObjectError;
    InterfacePtr<IScript> object = utils->QueryScriptObject(swatch);
    if (!object) return kInvalidSwatchObjectError;
    *value = ScriptData(std::move(object));
    return kSuccess;
}

/// The command takes the swatch from the database that it belongs to, whichever that is.
ErrorCode WriteSwatch(const PropertyCall& call) {
    ScriptData value;
    ExtractValue(call, &value);
    InterfacePtr<IScript> object;
    if (value.GetObject(&object) || !object) return kInvalidSwatchObjectError;
    const InterfacePtr<ISwatch> swatch(object);
    if (!swatch) return kInvalidSwatchObjectError;
    const UIDRef swatchRef = GetUIDRef(swatch);
    const AttributeBossList list{{kColorQuerySwatchBoss, swatchRef.GetUID()}};
    return ProcessOptionCommand(call.row.command, kNoSearchMode, [&](ICommand* command) {
        command->SetItemList(UIDList(swatchRef.GetDataBase()));
        return SetCommandData<IBoolData>(command, call.row.side == kFindSide) &&
               SetCommandData<IAttributeListData>(command, list);
    });
}

/// A tint, or a bound of the find side's tint range.
ErrorCode ReadTint(const PropertyCall& call, const IFindChangeOptions& options, ScriptData* value) {
    const AttributeBossList* list = GetColorList(options, call.row.side);
    const ZQReal* tint = list ? list->Get<ZQReal>(call.row.attribute) : nullptr;
    *value = tint ? ScriptData(*tint) : ScriptData::Enumeration(kNothingEnumerator);
    return kSuccess;
}

/// Nothing takes the tint away; the other colour attributes stay as they are.
ErrorCode WriteTint(const PropertyCall& call) {
    ScriptData value;
    ExtractValue(call, &value);
    const bool isFind = call.row.side == kFindSide;
    if (IsNothing(value)) {
        return ProcessOptionCommand(kRemoveFCColorAttrCmdBoss, kNoSearchMode, [&](ICommand* command) {
            command->SetItemList(UIDList(GetWorkspaceDataBase()));
            return SetCommandData<IBoolData>(command, isFind) &&
                   SetCommandData<IClassIDListData>(command, {call.row.attribute});
        });
    }
    ZQReal tint = 0;
    if (const ErrorCode error = value.GetReal(&tint)) return error;
    if (tint < kLowestTint || tint > kHighestTint) {
        const auto utils = UtilsBoss::QueryUtils<IScriptErrorUtils>();
        return utils ? utils->SetOutOfRangePropertyErrorData(call.request, call.row.property, ScriptData(tint))
                     : kScriptValueOutOfRangeError;
    }
    const AttributeBossList list{{call.row.attribute, tint}};
    return ProcessOptionCommand(call.row.command, kNoSearchMode, [&](ICommand* command) {
        command->SetItemList(UIDList(GetWorkspaceDataBase()));
        return SetCommandData<IBoolData>(command, isFind) && SetCommandData<IAttributeListData>(command, list);
    });
}

}  // namespace

/// A swatch that the script cannot be given, or a value that is no swatch, is kInvalidSwatchObjectError.
ErrorCode SwatchProperty(const PropertyCall& call) {
    return RunFramed(
        call, kSuccess,
        [&](IFindChangeOptions& options, ScriptData* value) { return ReadSwatch(call, options, value); },
        [&](IFindChangeOptions&) { return WriteSwatch(call); });
}

ErrorCode TintProperty(const PropertyCall& call) {
    return RunFramed(
        call, kSuccess, [&](IFindChangeOptions& options, ScriptData* value) { return ReadTint(call, options, value); },
        [&](IFindChangeOptions&) { return WriteTint(call); });
}

}  // namespace ScriptPreferences
