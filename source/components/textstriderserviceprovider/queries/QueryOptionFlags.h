#pragma once

#include <optional>
#include <vector>

#include "IFindChangeOptions.h"

/// One element of "FindChangeOptions": the option that it holds, and the command that sets it.
struct QueryOptionFlag {
    const WideString& element;
    ClassID command;
    /// Nothing when the options cannot tell.
    std::optional<bool> (*get)(const IFindChangeOptions& options, FindChangeSearchMode mode);
    /// Every mode saves the five "Include" options; the text and GREP modes save a few more.
    enum class SavedBy { kEveryMode, kText, kTextAndGrep } savedBy;

    bool IsSavedBy(FindChangeSearchMode mode) const;
};

/// What a mode saves, in the order written, and all that its reader takes.
std::vector<const QueryOptionFlag*> GetQueryOptionFlags(FindChangeSearchMode mode);
