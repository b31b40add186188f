#pragma once

#include "strider/StriderFoci.h"

using FocusList = std::vector<InterfacePtr<TextStriderScopeFocus>>;

inline RangeList GetRanges(const FocusList& list) {
    RangeList ranges;
    ranges.reserve(list.size());
    for (const auto& focus : list) ranges.push_back(focus->GetCurrentRange());
    return ranges;
}

/// One story of a scope: its lists of ranges, and their lengths as they were last counted.
struct Story_Focuslist {
    UID story;
    /// None once the story has been removed.
    std::vector<FocusList> lists;

    int64_t length = 0;
    /// Parallel to `lists`: how much of the story's text is walked before each range.
    std::vector<std::vector<int64_t>> lengthsBefore;
    bool isCounted = true;

    void Count() {
        length = 0;
        lengthsBefore.assign(lists.size(), {});
        for (size_t list = 0; list < lists.size(); ++list) {
            for (const auto& focus : lists[list]) {
                lengthsBefore[list].push_back(length);
                length += focus->Length();
            }
        }
        isCounted = true;
    }
};
