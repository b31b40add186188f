#pragma once

#include <optional>
#include <vector>

#include "host/core/Types.h"

/// As grep's.
enum ExitStatus { kExitHits, kExitNoHits, kExitError };

/// What `findchange find` and `findchange change` are given.
struct FileSearch {
    std::optional<ZQString> text;
    std::optional<ZQString> grep;
    /// A saved query, of any mode.
    std::optional<ZQString> query;
    std::optional<ZQString> to;
    bool caseSensitive = false;
    bool wholeWord = false;
    std::vector<ZQString> files;
    /// Without one, a changed file is written back.
    std::optional<ZQString> output;
};

/// Each goes through the files one by one. A file that fails gets a line on standard error and stays as it is.
ExitStatus FindInFiles(const FileSearch& search);
ExitStatus ChangeInFiles(const FileSearch& search);
