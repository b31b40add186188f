/*
 * Answers the requests that find and change fonts. kRequests leads each name to a FontRequest,
 * which refuses unknown keys, marks the ordinary search for a restart and runs the handler through
 * RunAsPanel. The handlers turn JSON into font choices with ReadFont, pass them to the service and
 * write its outcome as the answer.
 */
#include "AttributeJson.h"
#include "Names.h"
#include "SearchRequests.h"

namespace {

// The family is looked up in the database of the requested document, as the choice pairs that
// database with what ReadResource finds there. Without a fontStyle the style is Regular.
FontChoice ReadFont(const Workbench& workbench, const JsonView& request, std::string_view side) {
    const JsonView font = request.Required(side);
    font.AllowOnly({"font", "fontStyle"});
    const std::optional<JsonView> style = font.Optional("fontStyle");
    IDataBase* const database = GetRequestedDocument(workbench, request).GetDataBase();
    return {{database, ReadResource(font.Required("font"), ResourceKind::kFontFamily, database)},
            style ? style->AsString() : "Regular"};
}

Json DescribeHit(const Workbench& workbench, const FontOutcome& outcome) {
    Json answer = DescribeTextHit(workbench, outcome);
    // Set when the hit is a page item; its document and name then join the text hit's answer.
    if (outcome.item) {
        answer["document"] = GetDocumentNumber(workbench, outcome.item);
        answer["item"] = GetName(outcome.item);
    }
    return answer;
}

Json FindFont(Workbench& workbench, const JsonView& request) {
    const FontChoice find = ReadFont(workbench, request, "find");
    return DescribeHit(workbench, CreateService()->FindNextFont(GetRequestedDocument(workbench, request), find));
}

Json ChangeFont(Workbench& workbench, const JsonView& request) {
    return DescribeHit(workbench, CreateService()->ReplaceFont(ReadFont(workbench, request, "change")));
}

Json ChangeAllFonts(Workbench& workbench, const JsonView& request) {
    const FontChoice find = ReadFont(workbench, request, "find");
    const TextOutcome outcome = CreateService()->ReplaceAllFont(find, ReadFont(workbench, request, "change"));
    return {{"result", outcome.result}, {"count", outcome.replaceCount}};
}

template <RequestHandler kHandler>
Json FontRequest(Workbench& workbench, const JsonView& request) {
    request.AllowOnly({"do", "find", "change", "cancelAtPoll"});
    // A font search takes the object strider from any search that was using it.
    workbench.restartSearch = true;
    return RunAsPanel(kHandler, workbench, request);
}

const RequestTable kRequests{
    {"findFont", FontRequest<FindFont>},
    {"changeFont", FontRequest<ChangeFont>},
    {"changeAllFonts", FontRequest<ChangeAllFonts>},
};

}  // namespace
