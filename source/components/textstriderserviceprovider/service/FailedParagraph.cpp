/*
 * Keeps at most one search failure in a function-local static that all callers share: a later note
 * overwrites an earlier one, and taking the failure empties the slot.
 */
#include "service/FailedParagraph.h"

#include <utility>

#include "host/core/ErrorUtils.h"

namespace {

std::optional<SearchFailure>& Noted() {
    static std::optional<SearchFailure> failure;
    return failure;
}

}  // namespace

void NoteFailedParagraph(const Quillara::TextRange& paragraph) {
    Noted() = SearchFailure{paragraph, ErrorUtils::ZQGetGlobalErrorCode(), ErrorUtils::ZQGetGlobalErrorMessage()};
}

bool IsSearchFailureNoted() {
    return Noted().has_value();
}

std::optional<SearchFailure> TakeSearchFailure() {
    return std::exchange(Noted(), std::nullopt);
}
