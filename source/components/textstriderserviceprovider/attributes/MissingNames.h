#pragma once

#include <string_view>
#include <vector>

#include "host/attribute/Resources.h"

/// A name that a saved query gives and nothing supplies: a font that is not installed, or anything else that neither
/// the application nor the front document defines.
struct MissingName {
    ResourceKind kind;
    ZQString name;

    bool operator==(const MissingName&) const = default;
};

/// While one lives, the lookups of a query load note each name that they cannot find, in the order in which they are
/// asked, so that the load can tell the user every one of them, and what refers to it. Logs nest: the latest one
/// hears of what is missing.
class MissingNameLog {
public:
    MissingNameLog();
    ~MissingNameLog();
    MissingNameLog(const MissingNameLog&) = delete;
    MissingNameLog& operator=(const MissingNameLog&) = delete;

    /// What was noted since the last call, and forgets it.
    std::vector<MissingName> Take();

    /// Tells the current log, if there is one.
    static void Note(ResourceKind kind, std::string_view name);

private:
    std::vector<MissingName> fNames;
    MissingNameLog* fOuter;
};
