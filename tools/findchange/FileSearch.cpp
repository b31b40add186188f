#include "FileSearch.h"

#include <cstdio>
#include <iostream>

#include "DocumentFile.h"
#include "IFindChangeOptions.h"
#include "IFindChangeUtils.h"
#include "Names.h"
#include "Requests.h"
#include "SavedQueries.h"
#include "TerminalProgress.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "layout/Layout.h"

namespace {

/// One file, open for as long as this lives, with the options set to search it.
class SearchedFile {
public:
    explicit SearchedFile(const ZQString& path) : fPath(path), fWorkbench{{OpenDocumentFile(path)}} {}
    ~SearchedFile() { standin::CloseDocument(Document()); }
    SearchedFile(const SearchedFile&) = delete;
    SearchedFile& operator=(const SearchedFile&) = delete;

    const ZQString& Path() const { return fPath; }
    const UIDRef& Document() const { return fWorkbench.documents.front(); }
    [[noreturn]] void Fail(const ZQString& cause) const { throw InputError(fPath + ": " + cause); }

    Json Do(const Json& request) {
        try {
            return RunRequest(fWorkbench, request);
        } catch (const InputError& error) {
            Fail(error.what());
        }
    }

private:
    ZQString fPath;
    Workbench fWorkbench;
};

/// A query that is refused, or loads only in part, would search for something else than the user asked for.
void LoadQuery(SearchedFile& file, const ZQString& query) {
    const Json answer = file.Do({{"do", "loadQuery"}, {"file", query}});
    if (answer["code"] != kQueryLoaded) file.Fail(query + ": " + answer.value("problem", ZQString("cannot be loaded")));
}

void SetOptions(SearchedFile& file, const FileSearch& search) {
    if (search.query) LoadQuery(file, *search.query);
    Json request{{"do", "options"}, {"scope", "document"}};
    if (search.text || search.grep) {
        request["mode"] = search.grep ? "grep" : "text";
        request["find"] = search.grep ? *search.grep : *search.text;
    }
    if (search.to) request["change"] = *search.to;
    if (search.caseSensitive) request["caseSensitive"] = true;
    if (search.wholeWord) request["wholeWord"] = true;
    file.Do(request);
}

/// To the module an invalid pattern is just one that finds nothing.
void CheckPattern(const SearchedFile& file) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    if (options->GetSearchMode() != kGrepSearchMode) return;
    const auto utils = UtilsBoss::QueryUtils<IFindChangeUtils>();
    const WideString pattern = utils->PrepareGrepFindString(options->GetFindString(kGrepSearchMode),
                                                            options->GetWidthSensitive(kGrepSearchMode));
    if (const auto reason = utils->GetGrepPatternError(pattern)) file.Fail("invalid pattern: " + *reason);
}

/// Line ends and the characters that anchor things are written as escapes.
ZQString OnOneLine(WideStringView text) {
    ZQString line;
    for (const char c : ToUTF8(text)) {
        if (c == '\r' || c == '\n') {
            line += c == '\r' ? "\\r" : "\\n";
        } else if (static_cast<unsigned char>(c) < ' ' && c != '\t') {
            char escape[sizeof "\\x00"];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
            line += escape;
        } else {
            line += c;
        }
    }
    return line;
}

void PrintHit(const SearchedFile& file, const JsonView& hit) {
    std::cout << file.Path() << ':';
    if (const auto item = hit.Optional("item")) {
        std::cout << item->AsString() << '\n';
        return;
    }
    const JsonView story = hit.Required("story");
    const TextIndex start = hit.Required("start").AsInt();
    const TextIndex end = hit.Required("end").AsInt();
    const WideString text =
        InterfacePtr<IComposeScanner>(FindStory(file.Document(), story))->CopyText(start, end - start);
    std::cout << story.AsString() << ':' << start << '-' << end << ": " << OnOneLine(text) << '\n';
}

int64_t PrintHits(SearchedFile& file, const FileSearch& /*search*/) {
    const Json find{{"do", "find"}};
    int64_t count = 0;
    for (Json hit; (hit = file.Do(find))["result"] == kFindChangeFound; ++count) PrintHit(file, JsonView(hit));
    if (count == 0) CheckPattern(file);
    return count;
}

int64_t ChangeAll(SearchedFile& file) {
    const TerminalProgress progress;
    const Json answer = file.Do({{"do", "changeAll"}});
    if (TerminalProgress::WasCancelled()) file.Fail("cancelled");
    return answer.value("count", answer.value("changed", 0));
}

int64_t ChangeAndSave(SearchedFile& file, const FileSearch& search) {
    const int64_t count = ChangeAll(file);
    if (count == 0) CheckPattern(file);
    if (count > 0 || search.output) SaveDocumentFile(file.Document(), search.output.value_or(file.Path()));
    return count;
}

struct Tally {
    int64_t hits = 0;
    size_t filesDone = 0;

    ExitStatus GetStatus(const FileSearch& search) const {
        if (filesDone < search.files.size()) return kExitError;
        return hits > 0 ? kExitHits : kExitNoHits;
    }
};

Tally ForEachFile(const FileSearch& search, int64_t (*work)(SearchedFile&, const FileSearch&)) {
    Tally tally;
    for (const ZQString& path : search.files) {
        try {
            SearchedFile file(path);
            SetOptions(file, search);
            tally.hits += work(file, search);
            ++tally.filesDone;
        } catch (const InputError& error) {
            std::cerr << "findchange: " << error.what() << '\n';
        }
        if (TerminalProgress::WasCancelled()) break;
    }
    return tally;
}

}  // namespace

ExitStatus FindInFiles(const FileSearch& search) {
    return ForEachFile(search, PrintHits).GetStatus(search);
}

ExitStatus ChangeInFiles(const FileSearch& search) {
    const Tally tally = ForEachFile(search, ChangeAndSave);
    if (tally.filesDone > 0) std::cout << tally.hits << '\n';
    return tally.GetStatus(search);
}
