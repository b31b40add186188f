#pragma once

#include "host/core/Types.h"

// The bosses that carry the module's script providers, one provider each. The host's scripting resources tie the script
// IDs to them.

inline constexpr ClassID kFindChangeTextScriptProviderBoss{0x8500};
inline constexpr ClassID kFindChangeGrepScriptProviderBoss{0x8501};
inline constexpr ClassID kFindChangeGlyphScriptProviderBoss{0x8502};
inline constexpr ClassID kFindChangeObjectScriptProviderBoss{0x8503};
inline constexpr ClassID kFindChangeTransliterateScriptProviderBoss{0x8504};
inline constexpr ClassID kFindChangeColorScriptProviderBoss{0x8505};
inline constexpr ClassID kFCLoadSaveQueryScriptProviderBoss{0x8506};
inline constexpr ClassID kFindChangeScriptProviderBoss{0x8507};
inline constexpr ClassID kFindChangePrefScriptProviderBoss{0x8508};
/// By search mode.
inline constexpr ClassID kFindChangeOptionsScriptProviderBosses[] = {
    ClassID{0x8510}, ClassID{0x8511}, ClassID{0x8512}, ClassID{0x8513}, ClassID{0x8514}, ClassID{0x8515},
};
inline constexpr ClassID kFindPreferencesScriptProviderBosses[] = {
    ClassID{0x8520}, ClassID{0x8521}, ClassID{0x8522}, ClassID{0x8523}, ClassID{0x8524}, ClassID{0x8525},
};
inline constexpr ClassID kChangePreferencesScriptProviderBosses[] = {
    ClassID{0x8530}, ClassID{0x8531}, ClassID{0x8532}, ClassID{0x8533}, ClassID{0x8534}, ClassID{0x8535},
};
