#pragma once

#include "FindChangeTypes.h"
#include "host/script/ScriptID.h"

// The find/change objects that scripts see, for the module's providers and for the host's scripting resources.

namespace FindChangeScript {

// Preference and option objects: the object's class, then the application's property that gives it.
struct PreferenceObject {
    ScriptID object;
    ScriptID preference;
};
inline constexpr PreferenceObject kLegacyFindPreferences{"cFnd", "pFnd"};
inline constexpr PreferenceObject kLegacyChangePreferences{"cChg", "pChg"};
/// By FindChangeSearchMode.
inline constexpr PreferenceObject kOptionObjects[kSearchModeCount] = {
    {"cFCT", "pFCT"}, {"cFCG", "pFCG"}, {"cFCp", "pFCp"}, {"cFCO", "pFCO"}, {"cFCl", "pFCl"}, {"cFCC", "pFCC"},
};
inline constexpr PreferenceObject kFindPreferenceObjects[kSearchModeCount] = {
    {"cFTP", "pFTP"}, {"cFGP", "pFGP"}, {"cFPP", "pFPP"}, {"cFOP", "pFOP"}, {"cFLP", "pFLP"}, {"cFCr", "pFCr"},
};
/// The change-text object is offered under "pCxP".
inline constexpr PreferenceObject kChangePreferenceObjects[kSearchModeCount] = {
    {"cCTP", "pCxP"}, {"cCGP", "pCGP"}, {"cCPP", "pCPP"}, {"cCOP", "pCOP"}, {"cCLP", "pCLP"}, {"cCCP", "pCCP"},
};

}  // namespace FindChangeScript
