#include <algorithm>

#include "host/attribute/Resources.h"
#include "host/core/StringUtils.h"
#include "host/script/IStylePropertyUtils.h"
#include "scripting/prefs/PropertyFrame.h"
#include "scripting/prefs/ScriptOptionCommand.h"

namespace ScriptPreferences {
namespace {

constexpr EnumeratorRow kCharTypes[] = {
    {"FHwK", kCharTypeHalfWidthKatakana}, {"FHwR", kCharTypeHalfWidthRoman}, {"FFwH", kCharTypeFullWidthHiragana},
    {"FFwK", kCharTypeFullWidthKatakana}, {"FFwR", kCharTypeFullWidthRoman}, {"WAdi", kCharTypeWesternArabicDigits},
    {"AIdi", kCharTypeArabicIndicDigits}, {"difa", kCharTypeFarsiDigits},
};

struct CaseOptionRow {
    ScriptID enumerator;
    std::string_view name;  ///< as the options hold it
};

constexpr CaseOptionRow kCaseOptions[] = {
    {"cctc", "TitleCase"},
    {"cclc", "lowercase"},
    {"ccuc", "UPPERCASE"},
    {"ccsc", "Sentence case"},
};

constexpr EnumeratorRow kCondModes[] = {
    {"repW", kReplaceConditions},
    {"add2", kAddConditions},
};

/// Changes the change format of the call's mode through `edit`.
template <class Edit>
ErrorCode EditChangeFormat(const PropertyCall& call, Edit edit) {
    return ProcessOptionCommand(call.row.command, call.mode, [&](ICommand* command) {
        return EditCommandData<IFindChangeFormatCmdData>(command, edit);
    });
}

ErrorCode ReadEnumerator(const PropertyCall& call, ScriptID* enumerator) {
    ScriptData value;
    ExtractValue(call, &value);
    return value.GetEnumeration(enumerator);
}

/// The name of an XML tag object, or of nothing else.
ZQString TagNameOf(const ScriptData& value) {
    InterfacePtr<IScript> object;
    if (value.GetType() == ScriptDataType::kObject && value.GetObject(&object) == kSuccess) {
        const InterfacePtr<IResource> tag(object);
        return tag && tag->GetKind() == ResourceKind::kXMLTag ? tag->GetName() : ZQString();
    }
    ZQString name;
    if (value.GetType() == ScriptDataType::kString) value.GetString(&name);
    return name;
}

}  // namespace

/// The find or change string. It goes to the options as it stands: they alone decide what its escapes mean. Only
/// nothing empties it; a value of another kind must not, or the next change-all would delete every hit.
ErrorCode StringProperty(const PropertyCall& call) {
    return RunFramed(
        call, kSuccess,
        [&](IFindChangeOptions& options, ScriptData* value) {
            value->SetString(ToUTF8(options.GetString(call.row.side, call.mode)));
            return kSuccess;
        },
        [&](IFindChangeOptions&) {
            ScriptData value;
            if (const ErrorCode error = ExtractValue(call, &value)) return error;
            ZQString text;
            if (!IsNothing(value)) {
                if (const ErrorCode error = value.GetString(&text)) return error;
            }
            return ProcessOptionCommand(call.row.command, call.mode, [&](ICommand* command) {
                return SetCommandData<IStringData>(command, std::move(text));
            });
        });
}

/// "crst" and "prst" are the host's: it knows the styles of every object that has them.
ErrorCode StyleProperty(const PropertyCall& call) {
    const auto utils = UtilsBoss::QueryUtils<IStylePropertyUtils>();
    if (!utils) return kFailure;
    return utils->AccessStyleProperty(call.request, call.script, call.row.property, call.row.property, true);
}

/// A read of a type that has no enumerator gives the first.
ErrorCode CharTypeProperty(const PropertyCall& call) {
    return RunFramed(
        call, kFailure,
        [&](IFindChangeOptions& options, ScriptData* value) {
            const FindChangeCharType type =
                call.row.side == kFindSide ? options.GetFindCharType() : options.GetReplaceCharType();
            const EnumeratorRow* row = FindEnumeratorOf(kCharTypes, type);
            value->SetEnumeration(row ? row->enumerator : kCharTypes[0].enumerator);
            return kSuccess;
        },
        [&](IFindChangeOptions&) {
            ScriptID enumerator;
            if (const ErrorCode error = ReadEnumerator(call, &enumerator)) return error;
            const EnumeratorRow* row = FindEnumerator(kCharTypes, enumerator);
            if (!row) {
                return call.row.side == kFindSide ? kFindChangeInvalidFindCharTypeError
                                                  : kFindChangeInvalidChangeCharTypeError;
            }
            return ProcessOptionCommand(call.row.command, kNoSearchMode, [&](ICommand* command) {
                return SetCommandData<IIntData>(command, row->value);
            });
        });
}

/// No case change has no enumerator: it is read as an invalid value, and only a reset sets it.
ErrorCode CaseOptionProperty(const PropertyCall& call) {
    return RunFramed(
        call, kSuccess,
        [&](IFindChangeOptions& options, ScriptData* value) {
            const ZQString& option = options.GetChangeCaseOption(call.mode);
            for (const CaseOptionRow& row : kCaseOptions) {
                if (row.name == option) {
                    value->SetEnumeration(row.enumerator);
                    return kSuccess;
                }
            }
            return kInvalidPropertyParameterError;
        },
        [&](IFindChangeOptions&) {
            ScriptID enumerator;
            if (const ErrorCode error = ReadEnumerator(call, &enumerator)) return error;
            const auto row = std::ranges::find(kCaseOptions, enumerator, &CaseOptionRow::enumerator);
            if (row == std::end(kCaseOptions)) return kInvalidPropertyParameterError;
            return EditChangeFormat(
                call, [&](IFindChangeFormatCmdData& data) { data.SetChangeCaseOption(ZQString(row->name)); });
        });
}

ErrorCode CondModeProperty(const PropertyCall& call) {
    return RunFramed(
        call, kSuccess,
        [&](IFindChangeOptions& options, ScriptData* value) {
            const EnumeratorRow* row = FindEnumeratorOf(kCondModes, options.GetChangeCondMode(call.mode));
            if (!row) return kFailure;
            value->SetEnumeration(row->enumerator);
            return kSuccess;
        },
        [&](IFindChangeOptions&) {
            ScriptID enumerator;
            if (const ErrorCode error = ReadEnumerator(call, &enumerator)) return error;
            const EnumeratorRow* row = FindEnumerator(kCondModes, enumerator);
            if (!row) return kFailure;
            return EditChangeFormat(call, [&](IFindChangeFormatCmdData& data) { data.SetChangeCondMode(row->value); });
        });
}

/// A tag or its name. Any other value, nothing included, takes the tag away.
ErrorCode XMLTagProperty(const PropertyCall& call) {
    return RunFramed(
        call, kSuccess,
        [&](IFindChangeOptions& options, ScriptData* value) {
            value->SetString(options.GetChangeXMLTag(call.mode));
            return kSuccess;
        },
        [&](IFindChangeOptions&) {
            ScriptData value;
            ExtractValue(call, &value);
            return EditChangeFormat(call,
                                    [&](IFindChangeFormatCmdData& data) { data.SetChangeXMLTag(TagNameOf(value)); });
        });
}

}  // namespace ScriptPreferences
