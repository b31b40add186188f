#pragma once

#include "FindChangeErrors.h"
#include "FindChangeScriptObjects.h"
#include "FindChangeTypes.h"
#include "host/script/ScriptErrors.h"
#include "host/script/ScriptID.h"

// The script IDs of the find/change object model, shared by every provider of the module.

namespace FindChangeScript {

// Methods, by search mode; the change method of each mode beside its find method.
inline constexpr ScriptID kFindTextMethod{"FndT"};
inline constexpr ScriptID kChangeTextMethod{"ChgT"};
inline constexpr ScriptID kFindGrepMethod{"FGrp"};
inline constexpr ScriptID kChangeGrepMethod{"FCGp"};
inline constexpr ScriptID kFindGlyphMethod{"FGph"};
inline constexpr ScriptID kChangeGlyphMethod{"FCGh"};
inline constexpr ScriptID kFindObjectMethod{"FOjt"};
inline constexpr ScriptID kChangeObjectMethod{"FCOt"};
inline constexpr ScriptID kFindTransliterateMethod{"FTlt"};
inline constexpr ScriptID kChangeTransliterateMethod{"FCTl"};
inline constexpr ScriptID kFindColorMethod{"FClr"};
inline constexpr ScriptID kChangeColorMethod{"FCCl"};
inline constexpr ScriptID kLoadQueryMethod{"FCLq"};
inline constexpr ScriptID kSaveQueryMethod{"FCSq"};
inline constexpr ScriptID kDeleteQueryMethod{"FCDq"};
/// The legacy method, which takes its settings as parameters.
inline constexpr ScriptID kLegacyFindMethod{"Find"};

// Parameters.
inline constexpr ScriptID kReverseParameter{"Rrvr"};
inline constexpr ScriptID kQueryNameParameter{"fcqn"};
inline constexpr ScriptID kSearchModeParameter{"Fsmd"};
inline constexpr ScriptID kLegacyFindStringParameter{"for "};
inline constexpr ScriptID kKanaSensitiveParameter{"FKnS"};
inline constexpr ScriptID kWidthSensitiveParameter{"FWdS"};
inline constexpr ScriptID kWholeWordParameter{"FHWd"};
inline constexpr ScriptID kCaseSensitiveParameter{"FCsS"};
inline constexpr ScriptID kSearchBackwardsParameter{"FSSB"};
inline constexpr ScriptID kLegacyChangeStringParameter{"FRpT"};
inline constexpr ScriptID kLegacyFindRecordParameter{"wFnd"};
inline constexpr ScriptID kLegacyChangeRecordParameter{"wChg"};

// The search modes as enumerators, by FindChangeSearchMode ("Fsmd" and the query methods).
inline constexpr ScriptID kSearchModeEnumerators[kSearchModeCount] = {"Ftxs", "Fgrs", "Fgls", "Fobs", "Ftrs", "Fcol"};

/// The search mode of an enumerator, or -1 for one that names none.
constexpr int32_t SearchModeOfEnumerator(ScriptID enumerator) {
    for (int32_t mode = 0; mode < kSearchModeCount; ++mode) {
        if (kSearchModeEnumerators[mode] == enumerator) return mode;
    }
    return -1;
}

}  // namespace FindChangeScript

// Error codes that the script handlers answer, beside kSuccess and kFailure (a host object, interface, command or its
// data is missing, or there is nothing to work on):
// - the module's own, in FindChangeErrors.h: kFindChangeNothingToFindError, kFindChangeInvalidSearchModeError,
//   kFindChangeInvalidObjectTypeError, kFindChangeInvalidQueryNameError, kFindChangeQueryWriteError,
//   kFindChangeQueryNotFoundError, the four glyph errors, kFindChangeInvalidFindCharTypeError,
//   kFindChangeInvalidChangeCharTypeError and kFindChangeInvalidTintError;
// - the host's, in host/script/ScriptErrors.h: kInvalidPropertyParameterError, kInvalidSwatchObjectError and
//   kObjectStyleOfOtherDataBaseError.
// Any other code is passed on unchanged from what the handler called.
