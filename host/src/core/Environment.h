#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "host/core/Locale.h"
#include "host/ui/UsageLogging.h"

namespace standin {

struct Assertion {
    ZQString message;
    ZQString file;
    uint32_t line = 0;
};

struct FindChangeStatistic {
    int32_t searchMode = 0;
    IUsageStatistics::FindChangeRequest request = IUsageStatistics::FindChangeRequest::kFind;
    bool backwards = false;

    bool operator==(const FindChangeStatistic&) const = default;
};

/// What only gets reported. Each list keeps its latest entries.
struct Recorder {
    std::deque<Assertion> assertions;
    std::deque<ZQString> alerts;
    std::deque<QXVKREvent> usageEvents;
    std::deque<FindChangeStatistic> statistics;
    int32_t commandsProcessed = 0;
    int32_t editsRecorded = 0;
    int32_t cancelPolls = 0;

    template <class T>
    static void Add(std::deque<T>& list, T entry) {
        constexpr size_t kMostEntries = 256;
        if (list.size() == kMostEntries) list.pop_front();
        list.push_back(std::move(entry));
    }
};

/// Trouble on demand. A countdown of n strikes at the n-th occasion from now; 0 never does.
struct Faults {
    int32_t failCommandCountdown = 0;
    ClassID failCommandClass;  ///< every command of this class fails
    int32_t cancelPollCountdown = 0;
    bool failWrites = false;
    int32_t alertAnswer = 0;  ///< the button that the user chooses; 0 for the default
    ClassID uncreatableClass;

    static bool Strikes(int32_t& countdown) { return countdown > 0 && --countdown == 0; }
};

/// How progress bars are shown. Both may be empty.
struct ProgressDisplay {
    /// Called with -1 percent when the bar goes away.
    std::function<void(const ZQString& title, int32_t percent)> draw;
    std::function<bool()> wasCancelled;
};

/// The world around the application. Each Application starts with a fresh one.
struct Environment {
    LocaleSetting locale;
    ZQString settingsFolder;
    ProgressDisplay progressDisplay;
    Recorder recorder;
    Faults faults;
    bool showAlerts = true;
};

Environment& TheEnvironment();

}  // namespace standin
