#include "IFindChangeFormatData.h"
#include "host/attribute/TextAttributeIDs.h"
#include "scripting/prefs/PropertyTable.h"
#include "scripting/prefs/ScriptOptionCommand.h"

// What setting a whole preference or option object to nothing does. A reset stops at its first failing step, and the
// global error code that the step leaves rolls back the sequence around the reset, where there is one.

namespace ScriptPreferences {
namespace {

/// How the reset of an option object sets one flag.
enum class ResetValue {
    kOff,
    kOnFromVersion5,  ///< on for scripts of version 5 and later, off for older ones
};

struct OptionReset {
    ClassID command;
    ResetValue value;
};

using enum ResetValue;

// clang-format off
constexpr OptionReset kTextOptionResets[] = {
    {kKanaSensitiveCmdBoss,               kOff},
    {kWidthSensitiveCmdBoss,              kOff},
    {kEntireWordCmdBoss,                  kOff},
    {kCaseSensitiveCmdBoss,               kOff},
    {kIncludeLockedLayersForFindCmdBoss,  kOff},
    {kIncludeHiddenLayersCmdBoss,         kOff},
    {kIncludeMasterPagesCmdBoss,          kOff},
    {kIncludeFootnotesCmdBoss,            kOff},
    {kIncludeLockedStoriesForFindCmdBoss, kOff},
};

constexpr OptionReset kGrepOptionResets[] = {
    {kKanaSensitiveCmdBoss,               kOnFromVersion5},
    {kWidthSensitiveCmdBoss,              kOnFromVersion5},
    {kIncludeLockedLayersForFindCmdBoss,  kOff},
    {kIncludeHiddenLayersCmdBoss,         kOff},
    {kIncludeMasterPagesCmdBoss,          kOff},
    {kIncludeFootnotesCmdBoss,            kOnFromVersion5},
    {kIncludeLockedStoriesForFindCmdBoss, kOff},
};

/// Of the glyph, object and colour modes, which have no sensitivity of their own.
constexpr OptionReset kOtherOptionResets[] = {
    {kIncludeLockedLayersForFindCmdBoss,  kOff},
    {kIncludeHiddenLayersCmdBoss,         kOff},
    {kIncludeMasterPagesCmdBoss,          kOff},
    {kIncludeFootnotesCmdBoss,            kOff},
    {kIncludeLockedStoriesForFindCmdBoss, kOff},
};
// clang-format on

/// What the legacy find reset also switches off.
constexpr ClassID kLegacyFindFlags[] = {kKanaSensitiveCmdBoss, kWidthSensitiveCmdBoss, kEntireWordCmdBoss,
                                        kCaseSensitiveCmdBoss};

constexpr ClassID kFindColorAttributes[] = {kColorQuerySwatchBoss, kColorQueryTintBoss, kColorQueryTintFromBoss,
                                            kColorQueryTintToBoss};
constexpr ClassID kChangeColorAttributes[] = {kColorQuerySwatchBoss, kColorQueryTintBoss};

ErrorCode SwitchOff(ClassID commandClass, FindChangeSearchMode mode) {
    return ProcessOptionCommand(commandClass, mode,
                                [](ICommand* command) { return SetCommandData<IBoolData>(command, false); });
}

/// The version-dependent entries keep the defaults that scripts of each version were written against.
ErrorCode ResetOptions(const ResetCall& call, std::span<const OptionReset> entries) {
    CommandSequence sequence = CmdUtils::BeginCommandSequence();
    for (const OptionReset& entry : entries) {
        const ErrorCode error = ProcessOptionCommand(entry.command, call.mode, [&](ICommand* command) {
            const bool on =
                entry.value == kOnFromVersion5 && call.request->GetRequestContext().GetVersion() >= kTavo5ScriptVersion;
            return SetCommandData<IBoolData>(command, on);
        });
        if (error) return error;
    }
    sequence.End();
    return kSuccess;
}

/// The string of the side, then its attributes and character and paragraph styles, in the panel's format data as in
/// the options. `flagsOff` are switched off after the string.
ErrorCode ResetTextFormat(FindChangeSide side, FindChangeSearchMode mode, std::span<const ClassID> flagsOff) {
    const ClassID stringCommand = side == kFindSide ? kFindStringCmdBoss : kReplaceStringCmdBoss;
    if (const ErrorCode error = ProcessOptionCommand(stringCommand, mode)) return error;
    for (const ClassID flag : flagsOff) {
        if (const ErrorCode error = SwitchOff(flag, mode)) return error;
    }

    const auto formats = QuerySessionPreferences<IFindChangeFormatData>();
    if (!formats || !QuerySessionPreferences<IFindChangeOptions>()) return ReportWriteFailure(kFailure);
    formats->SetAttributes(side, nullptr, mode);
    formats->SetStyle(side, kCharStyleKind, kInvalidUID, mode);
    formats->SetStyle(side, kParaStyleKind, kInvalidUID, mode);
    return ProcessOptionCommand(side == kFindSide ? kClearFindFormatCmdBoss : kClearChangeFormatCmdBoss, mode);
}

ErrorCode ResetObjectFormat(FindChangeSide side, ClassID clearCommand) {
    const auto formats = QuerySessionPreferences<IFindChangeFormatData>();
    if (!formats) return ReportWriteFailure(kFailure);
    formats->SetAttributes(side, nullptr, kObjectSearchMode);
    formats->SetStyle(side, kObjectStyleKind, kInvalidUID, kObjectSearchMode);
    return ProcessOptionCommand(clearCommand, kObjectSearchMode);
}

ErrorCode ResetGlyph(FindChangeSide side) {
    const bool isFind = side == kFindSide;
    const ErrorCode glyphSet = ProcessOptionCommand(kFindChangeGlyphIDCmdBoss, kNoSearchMode, [&](ICommand* command) {
        return SetCommandData<IIntData>(command, kNoGlyph) && SetCommandData<IBoolData>(command, isFind);
    });
    if (glyphSet) return glyphSet;
    // Without a list the command empties that side's glyph font.
    return ProcessOptionCommand(kFindChangeGlyphFontCmdBoss, kNoSearchMode,
                                [&](ICommand* command) { return SetCommandData<IBoolData>(command, isFind); });
}

ErrorCode ResetColor(FindChangeSide side, const std::vector<ClassID>& attributes) {
    return ProcessOptionCommand(kRemoveFCColorAttrCmdBoss, kNoSearchMode, [&](ICommand* command) {
        command->SetItemList(UIDList(GetWorkspaceDataBase()));
        return SetCommandData<IBoolData>(command, side == kFindSide) &&
               SetCommandData<IClassIDListData>(command, attributes);
    });
}

}  // namespace

ErrorCode ResetTextOptions(const ResetCall& call) {
    return ResetOptions(call, kTextOptionResets);
}

ErrorCode ResetGrepOptions(const ResetCall& call) {
    return ResetOptions(call, kGrepOptionResets);
}

ErrorCode ResetOtherOptions(const ResetCall& call) {
    return ResetOptions(call, kOtherOptionResets);
}

ErrorCode ResetFindText(const ResetCall& call) {
    return ResetTextFormat(kFindSide, call.mode, {});
}

ErrorCode ResetChangeText(const ResetCall& call) {
    return ResetTextFormat(kChangeSide, call.mode, {});
}

ErrorCode ResetFindObject(const ResetCall&) {
    return ResetObjectFormat(kFindSide, kClearFindFormatCmdBoss);
}

/// Scripts older than version 4 cleared the find format here, and still do.
ErrorCode ResetChangeObject(const ResetCall& call) {
    const bool isOld = call.request->GetRequestContext().GetVersion() < kTavo4ScriptVersion;
    return ResetObjectFormat(kChangeSide, isOld ? kClearFindFormatCmdBoss : kClearChangeFormatCmdBoss);
}

/// Without the group's names the flag that uses them goes off too, or the next glyph search would look for a font
/// that no longer has a group.
ErrorCode ResetFindGlyph(const ResetCall&) {
    if (const ErrorCode error = ResetGlyph(kFindSide)) return error;
    if (const ErrorCode error = ProcessOptionCommand(kFindROSFontGroupCmdBoss, kNoSearchMode)) return error;
    return ProcessOptionCommand(kUseROSFontGroupCmdBoss, kNoSearchMode,
                                [](ICommand* command) { return SetCommandData<IBoolData>(command, false); });
}

/// The change glyph's CID font group stays.
ErrorCode ResetChangeGlyph(const ResetCall&) {
    return ResetGlyph(kChangeSide);
}

ErrorCode ResetFindColor(const ResetCall&) {
    return ResetColor(kFindSide, {std::begin(kFindColorAttributes), std::end(kFindColorAttributes)});
}

ErrorCode ResetChangeColor(const ResetCall&) {
    return ResetColor(kChangeSide, {std::begin(kChangeColorAttributes), std::end(kChangeColorAttributes)});
}

/// The include options stay.
ErrorCode ResetLegacyFind(const ResetCall& call) {
    CommandSequence sequence = CmdUtils::BeginCommandSequence();
    if (const ErrorCode error = ResetTextFormat(kFindSide, call.mode, kLegacyFindFlags)) return error;
    sequence.End();
    return kSuccess;
}

/// Every flag stays.
ErrorCode ResetLegacyChange(const ResetCall& call) {
    CommandSequence sequence = CmdUtils::BeginCommandSequence();
    if (const ErrorCode error = ResetTextFormat(kChangeSide, call.mode, {})) return error;
    sequence.End();
    return kSuccess;
}

}  // namespace ScriptPreferences
