#pragma once

#include <utility>
#include <vector>

#include "host/core/IZQUnknown.h"

struct QXVKREvent {
    ZQString category;
    ZQString area;
    ZQString type;
    ZQString name;
    std::vector<std::pair<ZQString, ZQString>> data;

    void AddVKRData(ZQString key, ZQString value) { data.emplace_back(std::move(key), std::move(value)); }
};

class VKRUsageLoggingManager {
public:
    static VKRUsageLoggingManager& GetInstance();

    void LogUsageEvent(QXVKREvent event);
};

/// On the session: counts how features are used.
class IUsageStatistics : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x16168};

    enum class FindChangeRequest : int32_t { kFind, kChangeAll, kChangeFind, kChange };

    virtual bool IsEnabled() const = 0;
    virtual void RecordFindChange(int32_t searchMode, FindChangeRequest request, bool backwards) = 0;
    virtual void LogEntry(const ZQString& feature, const ZQString& name, const ZQString& value) = 0;
};
