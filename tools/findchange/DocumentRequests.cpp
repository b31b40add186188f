/*
 * Carries out the requests made of a workbench: opening, saving, closing and describing documents,
 * reading text, selecting, copying, undoing and redoing. Each handler checks the keys of its
 * request, finds the document and what is named in it, acts, and answers with a JSON object, an
 * empty one if there is nothing to tell. kRequests ties the handlers to their names. Documents are
 * known by their index in the workbench, which Open hands out. Open, Close and Select also touch
 * the state of a running text walk, because they change what it goes through.
 */
#include "AttributeJson.h"
#include "DocumentFile.h"
#include "DocumentJson.h"
#include "Names.h"
#include "Requests.h"
#include "command/UndoHistory.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/selection/IClipboard.h"
#include "host/selection/ISelection.h"
#include "host/text/IComposeScanner.h"
#include "host/text/ITextModel.h"
#include "layout/Layout.h"
#include "text/StoryBuilder.h"

namespace {

Json Open(Workbench& workbench, const JsonView& request) {
    request.AllowOnly({"do", "file", "document"});
    const std::optional<JsonView> file = request.Optional("file");
    const std::optional<JsonView> description = request.Optional("document");
    // Equal means that both are given or neither is.
    if (file.has_value() == description.has_value()) request.Fail("give either \"file\" or \"document\"");
    workbench.documents.push_back(file ? OpenDocumentFile(file->AsString()) : OpenDocumentJson(*description));
    EndWalks(workbench);
    // The index just filled, 0 for the first document opened; later requests name the document by
    // it.
    return {{"document", workbench.documents.size() - 1}};
}

Json Save(Workbench& workbench, const JsonView& request) {
    request.AllowOnly({"do", "document", "file"});
    SaveDocumentFile(GetRequestedDocument(workbench, request), request.Required("file").AsString());
    return Json::object();
}

/// A text walk goes on in the documents that remain.
Json Close(Workbench& workbench, const JsonView& request) {
    request.AllowOnly({"do", "document"});
    // Nothing is taken out of workbench.documents here, so the indices given out for the other
    // documents still hold.
    CloseDocumentFile(GetRequestedDocument(workbench, request));
    workbench.restartSearch = true;
    return Json::object();
}

Json Dump(Workbench& workbench, const JsonView& request) {
    request.AllowOnly({"do", "document"});
    Json answer;
    answer["document"] = DescribeDocument(GetRequestedDocument(workbench, request));
    return answer;
}

Json Text(Workbench& workbench, const JsonView& request) {
    request.AllowOnly({"do", "document", "story"});
    const UIDRef story = FindStory(GetRequestedDocument(workbench, request), request.Required("story"));
    IDataBase* database = story.GetDataBase();
    Json answer;
    answer["text"] =
        ToUTF8(InterfacePtr<IComposeScanner>(story)->CopyText(0, InterfacePtr<ITextModel>(story)->TotalLength()));
    // "runs" appears with the first push_back, so the answer lacks it if there are no runs. The
    // ranges count positions in the story, not bytes of the UTF-8 in "text": in "é!" the "!"
    // starts at 1.
    for (const auto& [range, format] : standin::ReadFormatRuns(story)) {
        answer["runs"].push_back({{"start", range.start},
                                  {"end", range.end},
                                  {"characterStyle", WriteResource({database, format.characterStyle})},
                                  {"paragraphStyle", WriteResource({database, format.paragraphStyle})},
                                  {"attributes", WriteAttributes(format.attributes, database)}});
    }
    return answer;
}

/// Without `end` it is a caret; without `start` it begins with the story.
RangeData ReadRange(const JsonView& request, const UIDRef& story) {
    const int32_t length = InterfacePtr<ITextModel>(story)->TotalLength();
    const std::optional<JsonView> startField = request.Optional("start");
    const std::optional<JsonView> endField = request.Optional("end");
    const TextIndex start = startField ? startField->AsIntWithin(0, length) : 0;
    // The end is checked against the start, so a range never runs backwards. In a story of length
    // 10, start 4 and end 6 is accepted, and end 3 with the same start fails.
    return {start, endField ? endField->AsIntWithin(start, length) : start};
}

// Without "cells" it is the whole table. Bottom and right lie one past the last cell: in a table
// of 3 rows and 4 columns, [0, 1, 2, 3] is rows 0 and 1 of columns 1 and 2. As bottom starts at
// top + 1 and right at left + 1, an area has at least one cell.
GridArea ReadCells(const JsonView& request, const UIDRef& table) {
    const GridArea whole = InterfacePtr<ITableModel>(table)->GetTotalArea();
    const std::optional<JsonView> cells = request.Optional("cells");
    if (!cells) return whole;
    const std::vector<JsonView> edges = cells->AsArray();
    if (edges.size() != 4) cells->Fail("expected top, left, bottom and right");
    const int32_t top = edges[0].AsIntWithin(0, whole.bottomRow - 1);
    const int32_t left = edges[1].AsIntWithin(0, whole.rightColumn - 1);
    return {top, left, edges[2].AsIntWithin(top + 1, whole.bottomRow),
            edges[3].AsIntWithin(left + 1, whole.rightColumn)};
}

// The first of "story", "table" and "items" that is present decides what is selected. Each branch
// allows only its own keys, so a request with both "story" and "table" fails.
Json Select(Workbench& workbench, const JsonView& request) {
    const UIDRef document = GetRequestedDocument(workbench, request);
    const auto selection = UtilsBoss::QueryUtils<ISelectionUtils>()->QuerySelectionOf(document);
    if (const std::optional<JsonView> storyID = request.Optional("story")) {
        request.AllowOnly({"do", "document", "story", "start", "end"});
        const UIDRef story = FindStory(document, *storyID);
        selection->SelectText(story, ReadRange(request, story));
    } else if (const std::optional<JsonView> tableID = request.Optional("table")) {
        request.AllowOnly({"do", "document", "table", "cells"});
        const UIDRef table = FindNamed(NameKind::kTable, document, *tableID);
        selection->SelectTableCells(table, ReadCells(request, table));
    } else if (const std::optional<JsonView> itemIDs = request.Optional("items")) {
        request.AllowOnly({"do", "document", "items"});
        UIDList items(document.GetDataBase());
        for (const JsonView& id : itemIDs->AsArray()) items.Append(FindItem(document, id).GetUID());
        selection->SelectPageItems(items);
    } else {
        // With no target the selection is cleared. The check comes first, so a misspelt key fails
        // and does not clear it.
        request.AllowOnly({"do", "document"});
        selection->DeselectAll();
    }
    QuerySessionInterface<IDocumentList>()->BringToFront(document);
    EndWalks(workbench);
    return Json::object();
}

Json Copy(Workbench& workbench, const JsonView& request) {
    request.AllowOnly({"do", "document", "story", "start", "end"});
    const UIDRef story = FindStory(GetRequestedDocument(workbench, request), request.Required("story"));
    // The range follows ReadRange, so without "end" it is empty.
    QuerySessionInterface<IClipboard>()->Copy(story, ReadRange(request, story));
    return Json::object();
}

// Undo and redo differ only in the function they call. As a template argument it leaves a plain
// function with the signature the table needs.
template <std::optional<ZQString> (*kReplay)()>
Json Replay(Workbench&, const JsonView& request) {
    request.AllowOnly({"do"});
    const std::optional<ZQString> name = kReplay();
    // The request's own word completes the message, as in "there is nothing to undo".
    if (!name) throw InputError("there is nothing to " + request.Required("do").AsString());
    return {{"name", *name}};
}

// A new request needs an entry here and a handler that takes the workbench and the request and
// returns the answer.
const RequestTable kRequests{
    {"open", Open},
    {"save", Save},
    {"close", Close},
    {"dump", Dump},
    {"text", Text},
    {"select", Select},
    {"copy", Copy},
    {"undo", Replay<standin::UndoHistory::Undo>},
    {"redo", Replay<standin::UndoHistory::Redo>},
};

}  // namespace
