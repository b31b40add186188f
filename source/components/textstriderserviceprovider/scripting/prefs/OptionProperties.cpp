/*
 * Handles the search options that are flags or enumerations: a read takes the value from the
 * session's options, and a write checks the script value and sends it by the row's command. Flags
 * share one path for writing, with the mode passed in by the caller. The enumerated options
 * translate between script enumerators and numbers, and an enumerator they do not know is turned
 * down before a command is processed.
 */
#include "host/text/IArabicSearchOptions.h"
#include "scripting/prefs/PropertyFrame.h"
#include "scripting/prefs/ScriptOptionCommand.h"

namespace ScriptPreferences {
namespace {

using FindChangeScript::kSearchModeEnumerators;

// Used in both directions, by enumerator for a write and by number for a read. The first row is
// also the fallback of a read, so the order matters.
constexpr EnumeratorRow kObjectTypes[] = {
    {"FAFs", kObjectTypeAllFrames},
    {"FTFr", kObjectTypeTextFrames},
    {"FGFs", kObjectTypeGraphicFrames},
    {"FUFs", kObjectTypeUnassignedFrames},
};

/// The value that a flag is set to. Only some flags insist on a value that the request really carries.
ErrorCode ReadBoolValue(const PropertyCall& call, bool* on) {
    ScriptData value;
    const ErrorCode extracted = ExtractValue(call, &value);
    // With the other setting the error is dropped and GetBoolean judges whatever value is there,
    // so its result decides whether the write goes on.
    if (extracted && call.row.extraction == Extraction::kMustSucceed) return extracted;
    return value.GetBoolean(on);
}

// The row supplies the command and the caller the mode, because add-in flags use a fixed mode and
// the others that of the call.
ErrorCode SendFlag(const PropertyCall& call, FindChangeSearchMode mode) {
    bool on = false;
    if (const ErrorCode error = ReadBoolValue(call, &on)) return error;
    return ProcessOptionCommand(call.row.command, mode,
                                [&](ICommand* command) { return SetCommandData<IBoolData>(command, on); });
}

/// The add-in keeps its flags for every mode, but scripts reach only those of the text mode.
template <bool (IArabicSearchOptions::*kGetter)(int32_t) const>
ErrorCode AddInFlagProperty(const PropertyCall& call) {
    // The add-in's interface is fetched from the options object before the frame runs, since the
    // frame passes on only IFindChangeOptions. Without it, reads and writes both fail.
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    const InterfacePtr<IArabicSearchOptions> addIn(options, IID_IHOST50F29);
    if (!addIn) return kFailure;
    return RunFramed(
        call, kFailure,
        [&](IFindChangeOptions&, ScriptData* value) {
            value->SetBoolean(((*addIn).*kGetter)(kTextSearchMode));
            return kSuccess;
        },
        [&](IFindChangeOptions&) { return SendFlag(call, kTextSearchMode); });
}

}  // namespace

ErrorCode FlagProperty(const PropertyCall& call) {
    return RunFramed(
        call, kFailure,
        [&](IFindChangeOptions& options, ScriptData* value) {
            // The read uses the row's flag and the write its command, so the two must name the
            // same setting or a script would not read back what it set.
            value->SetBoolean(options.GetFlag(call.row.flag, call.mode));
            return kSuccess;
        },
        [&](IFindChangeOptions&) { return SendFlag(call, call.mode); });
}

ErrorCode DiacriticsProperty(const PropertyCall& call) {
    return AddInFlagProperty<&IArabicSearchOptions::GetDiacritics>(call);
}

ErrorCode KashidasProperty(const PropertyCall& call) {
    return AddInFlagProperty<&IArabicSearchOptions::GetKashidas>(call);
}

/// One value for all modes, so the object and the colour options show the same.
ErrorCode ObjectTypeProperty(const PropertyCall& call) {
    return RunFramed(
        call, kFailure,
        [&](IFindChangeOptions& options, ScriptData* value) {
            const EnumeratorRow* row = FindEnumeratorOf(kObjectTypes, options.GetObjectType());
            // A stored number that no row has reads as the first enumerator instead of failing.
            value->SetEnumeration(row ? row->enumerator : kObjectTypes[0].enumerator);
            return kSuccess;
        },
        [&](IFindChangeOptions&) {
            ScriptData value;
            ExtractValue(call, &value);
            ScriptID enumerator;
            if (const ErrorCode error = value.GetEnumeration(&enumerator)) return error;
            const EnumeratorRow* row = FindEnumerator(kObjectTypes, enumerator);
            if (!row) return kFindChangeInvalidObjectTypeError;
            // The row was found above, so the number sent is one of the four in the table. No mode
            // goes along, as the value is not kept by mode.
            return ProcessOptionCommand(call.row.command, kNoSearchMode, [&](ICommand* command) {
                return SetCommandData<IIntData>(command, row->value);
            });
        });
}

ErrorCode SearchModeProperty(const PropertyCall& call) {
    return RunFramed(
        call, kFailure,
        [&](IFindChangeOptions& options, ScriptData* value) {
            const int32_t mode = options.GetSearchMode();
            // The mode indexes the enumerator array, so a stored value outside the range is
            // replaced by the text mode first.
            value->SetEnumeration(kSearchModeEnumerators[IsSearchMode(mode) ? mode : kTextSearchMode]);
            return kSuccess;
        },
        [&](IFindChangeOptions&) {
            ScriptData value;
            if (const ErrorCode error = ExtractValue(call, &value)) return error;
            ScriptID enumerator;
            if (const ErrorCode error = value.GetEnumeration(&enumerator)) return error;
            const int32_t mode = FindChangeScript::SearchModeOfEnumerator(enumerator);
            // The mode found for the enumerator is checked before it reaches the command, so an
            // unknown enumerator leaves the current mode as it was.
            if (!IsSearchMode(mode)) return kFindChangeInvalidSearchModeError;
            return ProcessOptionCommand(call.row.command, kNoSearchMode,
                                        [&](ICommand* command) { return SetCommandData<IIntData>(command, mode); });
        });
}

}  // namespace ScriptPreferences
