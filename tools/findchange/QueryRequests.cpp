#include "IFindChangeOptions.h"
#include "Requests.h"
#include "SavedQueries.h"
#include "host/core/Session.h"

namespace {

/// The options of the current mode.
Json SaveQuery(Workbench& /*workbench*/, const JsonView& request) {
    request.AllowOnly({"do", "file"});
    const QXFile file{request.Required("file").AsString()};
    const ErrorCode code = SavedQueries::Save(file, QuerySessionPreferences<IFindChangeOptions>()->GetSearchMode());
    Json answer{{"code", code}};
    if (code != kSuccess) answer["error"] = file.path + ": the query cannot be written";
    return answer;
}

/// With `askUser`, a query that loads only in part is kept or dropped by the answer to an alert.
Json LoadQuery(Workbench& workbench, const JsonView& request) {
    request.AllowOnly({"do", "file", "askUser"});
    const QXFile file{request.Required("file").AsString()};
    const std::optional<JsonView> askUser = request.Optional("askUser");
    const UIFlags uiFlags = askUser && askUser->AsBool() ? kFullUI : kSuppressUI;
    EndWalks(workbench);
    const SavedQueries::LoadResult result = SavedQueries::Load(file, uiFlags);
    Json answer{{"code", result.code}};
    if (!result.problem.empty()) answer["problem"] = result.problem;
    return answer;
}

const RequestTable kRequests{{"saveQuery", SaveQuery}, {"loadQuery", LoadQuery}};

}  // namespace
