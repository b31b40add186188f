/*
 * Builds one click event for a find or change request and hands it to the usage logger, with
 * details that depend on the options of the current search mode.
 */
#include "service/UsageEvents.h"

#include "IFindChangeOptions.h"
#include "host/ui/UsageLogging.h"
#include "search/ChangeFormatting.h"
#include "search/GrepExpander.h"

namespace {

/// By CaseMode.
constexpr const char* kCaseEventValues[] = {"lowercase", "uppercase", "titlecase", "sentencecase"};

}  // namespace

void FindChangeStriderUtils::LogFindChangeUsage(std::string_view actionName, const IFindChangeOptions* options) {
    QXVKREvent event{.category = "Creation", .area = "Find Change", .type = "click", .name = ZQString(actionName)};
    if (options) {
        const FindChangeSearchMode mode = options->GetSearchMode();
        if (const std::optional<CaseMode> caseMode = CaseModeOfName(options->GetChangeCaseOption(mode))) {
            // The enumerator is the index, so the table must keep the order and the length of
            // CaseMode.
            event.AddVKRData("event.value", kCaseEventValues[static_cast<size_t>(*caseMode)]);
        }
        // The mode is tested first, so outside grep mode the change string is not searched for
        // escapes.
        if (mode == kGrepSearchMode && HasGrepEscapes(options->GetChangeString(mode))) {
            event.AddVKRData("content.name", "change_to");
        }
    }
    VKRUsageLoggingManager::GetInstance().LogUsageEvent(std::move(event));
}
