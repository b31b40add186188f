#include "scripting/prefs/PropertyFrame.h"
#include "scripting/prefs/ScriptOptionCommand.h"

namespace ScriptPreferences {
namespace {

/// The CID font group as the script gives it: a list of two strings, registry first.
ErrorCode ReadROSNames(const PropertyCall& call, ROSNames* names) {
    ScriptData value;
    if (const ErrorCode error = ExtractValue(call, &value)) return error;
    ScriptList list;
    if (const ErrorCode error = value.GetList(&list)) return error;
    if (list.size() != 2) return kFailure;
    if (const ErrorCode error = list[0].GetString(&names->registry)) return error;
    return list[1].GetString(&names->ordering);
}

}  // namespace

/// Any number passes, kNoGlyph and kAnyMissingGlyph included.
ErrorCode GlyphIDProperty(const PropertyCall& call) {
    return RunFramed(
        call, kFailure,
        [&](IFindChangeOptions& options, ScriptData* value) {
            value->SetInt32(options.GetGlyphID(call.row.side));
            return kSuccess;
        },
        [&](IFindChangeOptions&) {
            ScriptData value;
            ExtractValue(call, &value);
            int32_t glyph = kNoGlyph;
            if (const ErrorCode error = value.GetInt32(&glyph)) return error;
            return ProcessOptionCommand(call.row.command, kNoSearchMode, [&](ICommand* command) {
                return SetCommandData<IIntData>(command, glyph) &&
                       SetCommandData<IBoolData>(command, call.row.side == kFindSide);
            });
        });
}

/// The find glyph's CID font group. Both commands act on the find side when they are given none; a group is used
/// only when both of its names are given.
ErrorCode ROSNamesProperty(const PropertyCall& call) {
    return RunFramed(
        call, kFailure,
        [&](IFindChangeOptions& options, ScriptData* value) {
            const ROSNames& names = options.GetFindROSNames();
            *value = ScriptData(ScriptList{ScriptData(names.registry), ScriptData(names.ordering)});
            return kSuccess;
        },
        [&](IFindChangeOptions&) {
            ROSNames names;
            if (const ErrorCode error = ReadROSNames(call, &names)) return error;
            const ErrorCode namesSet =
                ProcessOptionCommand(kFindROSFontGroupCmdBoss, kNoSearchMode, [&](ICommand* command) {
                    return SetCommandData<IStringData>(command, names.registry, IID_IROSREGISTRYSTRINGDATA) &&
                           SetCommandData<IStringData>(command, names.ordering, IID_IROSORDERINGSTRINGDATA);
                });
            if (namesSet) return namesSet;
            const bool use = !names.registry.empty() && !names.ordering.empty();
            return ProcessOptionCommand(kUseROSFontGroupCmdBoss, kNoSearchMode,
                                        [&](ICommand* command) { return SetCommandData<IBoolData>(command, use); });
        });
}

}  // namespace ScriptPreferences
