#pragma once

#include <span>

#include "IFindChangeOptions.h"
#include "host/script/IScriptRequestData.h"
#include "scripting/FindChangeScriptIDs.h"

// The find, change and option objects that scripts see are tables: each row names a property, the kind of value that
// it holds and where that value lives in the options. One handler serves every row of a kind, and one provider class
// serves every table. Reads go to the session's options; each write is one option command, processed at once, so
// the options' observers hear of it.

namespace ScriptPreferences {

struct PropertyRow;

/// One read or write of one property.
struct PropertyCall {
    IScriptRequestData* request;
    IScript* script;  ///< the preference object itself
    FindChangeSearchMode mode;
    const PropertyRow& row;

    const ScriptInfo::RequestContext& GetContext() const { return request->GetRequestContext(); }
};

using PropertyHandler = ErrorCode (*)(const PropertyCall& call);

/// Whether a write whose value the request lacks fails at once, or goes on to convert the empty value (which then
/// fails as a value of the wrong kind).
enum class Extraction { kMustSucceed, kGoOn };

/// The columns that a handler does not use stay empty.
struct PropertyRow {
    ScriptID property;
    PropertyHandler handler;
    ClassID command;  ///< the option command that a write processes
    IFindChangeOptions::Flag flag = IFindChangeOptions::kFlagCount;
    FindChangeSide side = kFindSide;
    ClassID attribute;  ///< of a colour tint
    Extraction extraction = Extraction::kGoOn;
};

/// A reset, once the request's value has been found to be nothing.
struct ResetCall {
    IScriptRequestData* request;
    FindChangeSearchMode mode;
};

/// One object that a provider serves, under the application's property that gives it.
struct PreferenceObjectDefinition {
    FindChangeScript::PreferenceObject ids;
    ErrorCode (*reset)(const ResetCall& call);
};

/// As the mode of a provider: whichever mode the options hold when a property is asked for.
inline constexpr int32_t kCurrentSearchMode = -1;

/// The objects that a provider does not fill have no reset.
struct ProviderDefinition {
    int32_t mode;
    std::span<const PropertyRow> properties;
    PreferenceObjectDefinition objects[2];
};

// Handlers, by kind of value.

// OptionProperties.cpp
ErrorCode FlagProperty(const PropertyCall& call);
/// "FIDi", "FIKa": another plug-in's flags, on the options' boss, of the text mode.
ErrorCode DiacriticsProperty(const PropertyCall& call);
ErrorCode KashidasProperty(const PropertyCall& call);
ErrorCode ObjectTypeProperty(const PropertyCall& call);
ErrorCode SearchModeProperty(const PropertyCall& call);

// TextProperties.cpp
ErrorCode StringProperty(const PropertyCall& call);
ErrorCode StyleProperty(const PropertyCall& call);
ErrorCode CharTypeProperty(const PropertyCall& call);
ErrorCode CaseOptionProperty(const PropertyCall& call);
ErrorCode CondModeProperty(const PropertyCall& call);
ErrorCode XMLTagProperty(const PropertyCall& call);

// GlyphProperties.cpp
ErrorCode GlyphIDProperty(const PropertyCall& call);
ErrorCode ROSNamesProperty(const PropertyCall& call);

// ColorProperties.cpp
ErrorCode SwatchProperty(const PropertyCall& call);
ErrorCode TintProperty(const PropertyCall& call);

// ObjectStyleProperty.cpp
ErrorCode ObjectStyleProperty(const PropertyCall& call);

// Resets.cpp
ErrorCode ResetTextOptions(const ResetCall& call);
ErrorCode ResetGrepOptions(const ResetCall& call);
ErrorCode ResetOtherOptions(const ResetCall& call);
ErrorCode ResetFindText(const ResetCall& call);
ErrorCode ResetChangeText(const ResetCall& call);
ErrorCode ResetFindObject(const ResetCall& call);
ErrorCode ResetChangeObject(const ResetCall& call);
ErrorCode ResetFindGlyph(const ResetCall& call);
ErrorCode ResetChangeGlyph(const ResetCall& call);
ErrorCode ResetFindColor(const ResetCall& call);
ErrorCode ResetChangeColor(const ResetCall& call);
ErrorCode ResetLegacyFind(const ResetCall& call);
ErrorCode ResetLegacyChange(const ResetCall& call);

}  // namespace ScriptPreferences
