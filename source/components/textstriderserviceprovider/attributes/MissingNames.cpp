#include "attributes/MissingNames.h"

#include <utility>

namespace {

// Loads run one at a time, on the thread of the requests.
MissingNameLog* gCurrentLog = nullptr;

}  // namespace

MissingNameLog::MissingNameLog() : fOuter(std::exchange(gCurrentLog, this)) {}

MissingNameLog::~MissingNameLog() {
    gCurrentLog = fOuter;
}

std::vector<MissingName> MissingNameLog::Take() {
    return std::exchange(fNames, {});
}

void MissingNameLog::Note(ResourceKind kind, std::string_view name) {
    if (gCurrentLog) gCurrentLog->fNames.push_back({kind, ZQString(name)});
}
