/*
 * Answers the find and change requests of the colour search mode by running the service and
 * describing its outcome as JSON. The workbench's restartSearch flag links one request to the
 * next: a search that finds nothing, or a change of all, sets it, and the next find then starts
 * over.
 */
#include "SearchRequests.h"
#include "host/layout/Links.h"

namespace {

Json DescribeHit(Workbench& workbench, const ColorOutcome& outcome) {
    workbench.restartSearch = outcome.result != kFindChangeFound;
    if (outcome.result != kFindChangeFound) return {{"result", outcome.result}};

    const Quillara::TextRange& text = outcome.text;
    // An outcome with an item is described as an item, and its text range is then ignored.
    Json answer = outcome.item ? DescribeItemHit(workbench, outcome.result, outcome.item)
                               : DescribeTextHit(workbench, {outcome.result, text.story, text.start, text.End()});
    answer["description"] = outcome.description;
    if (const GridArea& cells = outcome.cells; !cells.IsEmpty()) {
        answer["cells"] = {cells.topRow, cells.leftColumn, cells.bottomRow, cells.rightColumn};
    }
    return answer;
}

Json Find(Workbench& workbench, const JsonView& /*request*/) {
    return DescribeHit(workbench, CreateService()->FindColor(workbench.restartSearch));
}

Json Change(Workbench& /*workbench*/, const JsonView& /*request*/) {
    return {{"result", CreateService()->ReplaceColor().result}};
}

Json ChangeFind(Workbench& workbench, const JsonView& request) {
    // While a restart is pending nothing is replaced, and the request acts as a plain find.
    if (workbench.restartSearch) return Find(workbench, request);
    return DescribeHit(workbench, CreateService()->ReplaceAndFindColor());
}

Json ChangeAll(Workbench& workbench, const JsonView& /*request*/) {
    workbench.restartSearch = true;
    const ColorOutcome outcome = CreateService()->ReplaceAllColor();
    Json answer = DescribeCounts(outcome.result, outcome.counts);
    // The first push_back creates the list, so without links this loop adds no key.
    for (const UIDRef& link : outcome.links) answer["links"].push_back(InterfacePtr<ILinkResource>(link)->Get());
    return answer;
}

const ModeTable kColorMode{{kColorSearchMode, Find, Change, ChangeFind, ChangeAll}};

}  // namespace
