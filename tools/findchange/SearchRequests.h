#pragma once

#include "IFindChangeService.h"
#include "Requests.h"

/// What `find`, `change`, `changeFind` and `changeAll` do while `mode` is the current one.
struct ModeRequests {
    FindChangeSearchMode mode;
    RequestHandler find;
    RequestHandler change;
    RequestHandler changeFind;
    RequestHandler changeAll;
};

/// Adds rows by being constructed, once, at start-up. A mode without a row is served by the text requests.
struct ModeTable {
    ModeTable(std::initializer_list<ModeRequests> rows);
};

/// Runs `handler` as the panel would, with the request's `cancelAtPoll` in force. A global error that it leaves behind
/// becomes an InputError. The rows of a ModeTable are run through this.
Json RunAsPanel(RequestHandler handler, Workbench& workbench, const JsonView& request);

InterfacePtr<IFindChangeService> CreateService();

/// In the modes that the text requests serve: hands `visit` each hit that one `find` after another would give, as the
/// panel, and answers with the result. Nothing in the other modes.
std::optional<FindChangeResult> FindEveryTextHit(const std::function<void(const Quillara::TextRange&)>& visit);

/// `result`, and for a hit `document`, `story`, `start` and `end`.
Json DescribeTextHit(const Workbench& workbench, const TextOutcome& outcome);
/// `result`, `found`, `changed` and `skipped`.
Json DescribeCounts(FindChangeResult result, ResultCounts counts);
/// `result`, and for a hit `document` and `item`.
Json DescribeItemHit(const Workbench& workbench, FindChangeResult result, const UIDRef& item);
