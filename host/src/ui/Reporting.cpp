/*
 * Records alerts and usage events in the environment's recorder instead of showing or sending
 * them. An alert with buttons is answered from the environment's settings, so no call here waits
 * for a user.
 */
#include "core/BossTable.h"
#include "core/Environment.h"
#include "host/core/Session.h"
#include "host/ui/CAlert.h"

using standin::Recorder;
using standin::TheEnvironment;

int32_t CAlert::ModalAlert(const ZQString& message, std::initializer_list<ZQString> buttons, int32_t defaultButton) {
    if (!GetShowAlerts()) return defaultButton;
    WarningAlert(message);
    const int32_t answer = TheEnvironment().faults.alertAnswer;
    // Answers count from 1. With two buttons, 1 and 2 are taken as they are, while 0 or 3 falls
    // back to the default button.
    return answer >= 1 && answer <= std::ssize(buttons) ? answer : defaultButton;
}

void CAlert::WarningAlert(const ZQString& message) {
    // With alerts off the message is dropped, not kept for later.
    if (GetShowAlerts()) Recorder::Add(TheEnvironment().recorder.alerts, message);
}

bool CAlert::GetShowAlerts() {
    return TheEnvironment().showAlerts;
}

void CAlert::SetShowAlerts(bool show) {
    TheEnvironment().showAlerts = show;
}

VKRUsageLoggingManager& VKRUsageLoggingManager::GetInstance() {
    // Created on the first call and shared by all callers from then on.
    static VKRUsageLoggingManager manager;
    return manager;
}

void VKRUsageLoggingManager::LogUsageEvent(QXVKREvent event) {
    Recorder::Add(TheEnvironment().recorder.usageEvents, std::move(event));
}

namespace standin {
namespace {

class UsageStatistics final : public CZQUnknown<IUsageStatistics> {
public:
    using CZQUnknown::CZQUnknown;

    bool IsEnabled() const override { return true; }

    void RecordFindChange(int32_t searchMode, FindChangeRequest request, bool backwards) override {
        Recorder::Add(TheEnvironment().recorder.statistics, {searchMode, request, backwards});
    }

    void LogEntry(const ZQString& feature, const ZQString& name, const ZQString& value) override {
        // The entry becomes a usage event, with the feature as its area and the value as its
        // single piece of data, so it lands among the usageEvents and not in the statistics.
        VKRUsageLoggingManager::GetInstance().LogUsageEvent(
            {.area = feature, .name = name, .data = {{"value", value}}});
    }
};

const BossTable kBosses{{kSessionBoss, {Host<UsageStatistics>()}}};

}  // namespace
}  // namespace standin
