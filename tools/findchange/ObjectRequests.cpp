#include "SearchRequests.h"

namespace {

Json DescribeItem(const Workbench& workbench, const ObjectOutcome& outcome) {
    return DescribeItemHit(workbench, outcome.result, outcome.item);
}

Json Find(Workbench& workbench, const JsonView& /*request*/) {
    return DescribeItem(workbench, CreateService()->FindObject(std::exchange(workbench.restartSearch, false)));
}

// Before the first find of a search the strider's current item is a leftover of another search, and must not be
// changed.

Json Change(Workbench& workbench, const JsonView& /*request*/) {
    return DescribeItem(workbench, workbench.restartSearch ? ObjectOutcome() : CreateService()->ReplaceObject(false));
}

Json ChangeFind(Workbench& workbench, const JsonView& request) {
    if (workbench.restartSearch) return Find(workbench, request);
    return DescribeItem(workbench, CreateService()->ReplaceFindObject(false));
}

Json ChangeAll(Workbench& workbench, const JsonView& /*request*/) {
    const ObjectOutcome outcome = CreateService()->ReplaceAllObject(std::exchange(workbench.restartSearch, true));
    return DescribeCounts(outcome.result, outcome.counts);
}

const ModeTable kObjectMode{{kObjectSearchMode, Find, Change, ChangeFind, ChangeAll}};

}  // namespace
