/*
 * Holds one table that ties each saved search option to its XML element, the command that sets it
 * and the function that reads it, along with the modes that save it. GetQueryOptionFlags filters
 * that table for a mode, so writer and reader work from the same rows in the same order. A new
 * option needs a row here, and its position decides where it is written.
 */
#include "queries/QueryOptionFlags.h"

#include "TextStriderIDs.h"
#include "host/text/IArabicSearchOptions.h"
#include "queries/SavedQueryXMLNames.h"

namespace Names = SavedQueryXMLNames;

namespace {

using Options = IFindChangeOptions;

// The flag is a template argument so that each instance is a plain function with the signature of
// the table's `get` member, which could not hold a capturing lambda.
template <Options::Flag kFlag>
std::optional<bool> GetFlag(const Options& options, FindChangeSearchMode mode) {
    return options.GetFlag(kFlag, mode);
}

/// Of the add-in on the options' boss, which another part of the application may leave out.
template <bool (IArabicSearchOptions::*kGet)(int32_t) const>
std::optional<bool> GetAddInFlag(const Options& options, FindChangeSearchMode mode) {
    const InterfacePtr<IArabicSearchOptions> addIn(&options);
    // Without the add-in the answer is empty, which differs from an optional that holds false: the
    // first means unknown, the second means switched off.
    return addIn ? std::optional((*addIn.*kGet)(mode)) : std::nullopt;
}

using enum QueryOptionFlag::SavedBy;

// clang-format off
const QueryOptionFlag kFlags[] = {
//   element                       command                              get                                                 saved by
    {Names::kIncludeLockedLayers,  kIncludeLockedLayersForFindCmdBoss,  GetFlag<Options::kIncludeLockedLayersForFind>,      kEveryMode},
    {Names::kIncludeLockedStories, kIncludeLockedStoriesForFindCmdBoss, GetFlag<Options::kIncludeLockedStoriesForFind>,     kEveryMode},
    {Names::kIncludeMasterPages,   kIncludeMasterPagesCmdBoss,          GetFlag<Options::kIncludeMasterPages>,              kEveryMode},
    {Names::kIncludeHiddenLayers,  kIncludeHiddenLayersCmdBoss,         GetFlag<Options::kIncludeHiddenLayers>,             kEveryMode},
    {Names::kIncludeFootnotes,     kIncludeFootnotesCmdBoss,            GetFlag<Options::kIncludeFootnotes>,                kEveryMode},
    {Names::kCaseSensitive,        kCaseSensitiveCmdBoss,               GetFlag<Options::kCaseSensitive>,                   kText},
    {Names::kEntireWord,           kEntireWordCmdBoss,                  GetFlag<Options::kEntireWord>,                      kText},
    {Names::kKanaSensitive,        kKanaSensitiveCmdBoss,               GetFlag<Options::kKanaSensitive>,                   kTextAndGrep},
    {Names::kWidthSensitive,       kWidthSensitiveCmdBoss,              GetFlag<Options::kWidthSensitive>,                  kTextAndGrep},
    {Names::kKashidas,             kKashidasCmdBoss,                    GetAddInFlag<&IArabicSearchOptions::GetKashidas>,   kText},
    {Names::kDiacritics,           kDiacriticsCmdBoss,                  GetAddInFlag<&IArabicSearchOptions::GetDiacritics>, kText},
};
// clang-format on

}  // namespace

bool QueryOptionFlag::IsSavedBy(FindChangeSearchMode mode) const {
    // Text mode gets all eleven rows, GREP mode the five common ones plus kana and width
    // sensitivity, and any other mode just the five.
    switch (savedBy) {
        case kText:
            return mode == kTextSearchMode;
        case kTextAndGrep:
            return mode == kTextSearchMode || mode == kGrepSearchMode;
        case kEveryMode:
            break;
    }
    return true;
}

std::vector<const QueryOptionFlag*> GetQueryOptionFlags(FindChangeSearchMode mode) {
    std::vector<const QueryOptionFlag*> flags;
    for (const QueryOptionFlag& flag : kFlags) {
        // The pointers refer to the static table, so they stay valid after the call and the caller
        // must not delete them.
        if (flag.IsSavedBy(mode)) flags.push_back(&flag);
    }
    return flags;
}
