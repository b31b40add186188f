#include "FileSearch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <set>
#include <system_error>

#include "DocumentFile.h"
#include "IFindChangeOptions.h"
#include "IFindChangeUtils.h"
#include "Names.h"
#include "PlainText.h"
#include "Requests.h"
#include "SavedQueries.h"
#include "SearchRequests.h"
#include "TerminalProgress.h"
#include "file/WholeFile.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/text/ITextStrand.h"
#include "layout/Layout.h"

namespace {

/// One file, open for as long as this lives, with the options set to search it.
class SearchedFile {
public:
    explicit SearchedFile(const ZQString& path) : fPath(path), fWorkbench{{OpenDocumentFile(path)}} {}
    ~SearchedFile() { CloseDocumentFile(Document()); }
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

/// What the hits of the other modes become is in the query itself, so a --to would be lost without a word.
void CheckQueryTakesChangeString(const SearchedFile& file, const FileSearch& search, const ZQString& query) {
    const FindChangeSearchMode mode = QuerySessionPreferences<IFindChangeOptions>()->GetSearchMode();
    if (search.to && mode != kTextSearchMode && mode != kGrepSearchMode)
        file.Fail(query + ": --to takes the place of a change string, which only text and GREP queries have");
}

void SetOptions(SearchedFile& file, const FileSearch& search) {
    if (search.query) {
        LoadQuery(file, *search.query);
        CheckQueryTakesChangeString(file, search, *search.query);
    }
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

/// The most bytes that one character of a hit takes: four of UTF-8, or an escape such as "\x04".
constexpr size_t kMostBytesOfCharacter = 4;

/// Line ends and the characters that anchor things are written as escapes, and so is the backslash that begins them;
/// what is no character is U+FFFD.
char* WriteOnOneLine(char* out, UTF32TextChar c) {
    if (c == U'\r' || c == U'\n' || c == U'\\') {
        *out++ = '\\';
        *out++ = c == U'\r' ? 'r' : c == U'\n' ? 'n' : '\\';
    } else if (c < U' ' && c != U'\t') {
        constexpr std::string_view kDigits = "0123456789ABCDEF";
        *out++ = '\\';
        *out++ = 'x';
        *out++ = kDigits[c >> 4];
        *out++ = kDigits[c & 0xF];
    } else if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else {
        const ZQString bytes = ToUTF8(WideStringView(&c, 1));
        out = std::ranges::copy(bytes, out).out;
    }
    return out;
}

/// Gathers the lines of the hits and writes them in large blocks, the rest when it goes. A hit of a few words takes
/// less time than the printing of its line would in small pieces. On a terminal each line goes out as it is found, for
/// someone who watches a long search.
class HitPrinter {
public:
    explicit HitPrinter(const SearchedFile& file)
        : fPath(file.Path()), fBuffer(kBlockSize), fIsWatched(isatty(STDOUT_FILENO) != 0) {}
    ~HitPrinter() { Flush(); }
    HitPrinter(const HitPrinter&) = delete;
    HitPrinter& operator=(const HitPrinter&) = delete;

    void PrintItem(std::string_view item) {
        const ZQString line = fPath + ":" + ZQString(item) + "\n";
        std::ranges::copy(line, Reserve(line.size()));
        fUsed += line.size();
        ShowIfWatched();
    }

    /// `text` is the story's.
    void PrintText(std::string_view story, RangeData hit, const StoryText& text) {
        if (story != fStory) {
            fStory = story;
            fPrefix = fPath + ":" + fStory + ":";
        }
        constexpr size_t kMostBytesOfNumbers = 2 * 11 + sizeof "-: \n";
        const size_t most =
            fPrefix.size() + kMostBytesOfNumbers + kMostBytesOfCharacter * static_cast<size_t>(hit.Length());
        char* const begin = Reserve(most);
        char* const end = begin + most;
        char* out = std::ranges::copy(fPrefix, begin).out;
        out = std::to_chars(out, end, hit.start).ptr;
        *out++ = '-';
        out = std::to_chars(out, end, hit.end).ptr;
        *out++ = ':';
        *out++ = ' ';
        for (TextIndex position = hit.start; position < hit.end; ++position) out = WriteOnOneLine(out, text[position]);
        *out++ = '\n';
        fUsed = static_cast<size_t>(out - fBuffer.data());
        ShowIfWatched();
    }

private:
    static constexpr size_t kBlockSize = 1 << 16;

    /// Room for `size` bytes behind those in use.
    char* Reserve(size_t size) {
        if (fUsed + size > fBuffer.size()) Flush();
        if (size > fBuffer.size()) fBuffer.resize(size);
        return fBuffer.data() + fUsed;
    }

    void Flush() {
        std::cout.write(fBuffer.data(), static_cast<std::streamsize>(fUsed));
        fUsed = 0;
    }

    void ShowIfWatched() {
        if (!fIsWatched) return;
        Flush();
        std::cout.flush();
    }

    const ZQString& fPath;
    ZQString fStory;
    ZQString fPrefix;  // the path and the story
    std::vector<char> fBuffer;
    size_t fUsed = 0;
    bool fIsWatched;
};

void PrintHit(const SearchedFile& file, HitPrinter& printer, const JsonView& hit) {
    if (const auto item = hit.Optional("item")) {
        printer.PrintItem(item->AsString());
        return;
    }
    const JsonView story = hit.Required("story");
    const TextIndex start = hit.Required("start").AsInt();
    const TextIndex end = hit.Required("end").AsInt();
    const StoryText text = InterfacePtr<ITextStrand>(FindStory(file.Document(), story))->GetText();
    printer.PrintText(story.AsString(), {start, std::min(end, text.Length())}, text);
}

/// The hits of the text modes come in one walk, without a request each.
std::optional<int64_t> PrintEveryTextHit(SearchedFile& file, HitPrinter& printer) {
    int64_t count = 0;
    UIDRef story;
    ZQString name;
    StoryText text;
    const auto print = [&](const Quillara::TextRange& hit) {
        if (hit.story != story) {
            name = GetName(story = hit.story);
            text = InterfacePtr<ITextStrand>(story)->GetText();
        }
        printer.PrintText(name, {hit.start, hit.End()}, text);
        ++count;
    };
    try {
        if (!FindEveryTextHit(print)) return std::nullopt;
    } catch (const InputError& error) {
        file.Fail(error.what());
    }
    return count;
}

int64_t PrintHits(SearchedFile& file, const FileSearch& /*search*/) {
    HitPrinter printer(file);
    const std::optional<int64_t> textHits = PrintEveryTextHit(file, printer);
    int64_t count = textHits.value_or(0);
    if (!textHits) {
        const Json find{{"do", "find"}};
        for (Json hit; (hit = file.Do(find))["result"] == kFindChangeFound; ++count)
            PrintHit(file, printer, JsonView(hit));
    }
    if (count == 0) CheckPattern(file);
    return count;
}

int64_t ChangeAll(SearchedFile& file) {
    const TerminalProgress progress;
    const Json answer = file.Do({{"do", "changeAll"}});
    if (TerminalProgress::WasCancelled()) file.Fail("cancelled");
    return answer.value("count", answer.value("changed", 0));
}

/// `-o -` is standard output.
ZQString GetOutputPath(const ZQString& file, const FileSearch& search) {
    if (!search.output) return file;
    return *search.output == "-" ? "/proc/self/fd/1" : *search.output;
}

int64_t ChangeAndSave(SearchedFile& file, const FileSearch& search) {
    const ZQString output = GetOutputPath(file.Path(), search);
    const bool asDocument = IsSavedAsDocument(file.Document(), output);
    CheckCanSave(file.Document(), output, asDocument);
    const int64_t count = ChangeAll(file);
    if (count == 0) CheckPattern(file);
    // What the change put in may be more than plain text can hold; the file then stays as it was.
    if (!asDocument && HoldsObjectMarker(file.Document())) {
        throw InputError(output +
                         ": the change puts in a page number, which a text file cannot hold; it is left as it was");
    }
    if (count > 0 || search.output) SaveDocumentFile(file.Document(), output, asDocument);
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

/// Each file once, as it was when the command began, whatever names it was given under: changing a file twice would
/// change its changes, and a file that is written back is a new one.
std::vector<ZQString> ListEachFileOnce(const std::vector<ZQString>& paths) {
    std::set<std::pair<dev_t, ino_t>> seen;
    std::vector<ZQString> files;
    for (const ZQString& path : paths) {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0 || seen.emplace(status.st_dev, status.st_ino).second)
            files.push_back(path);
    }
    return files;
}

Tally ForEachFile(const FileSearch& search, int64_t (*work)(SearchedFile&, const FileSearch&), bool isChange) {
    Tally tally;
    const std::vector<ZQString> paths = isChange ? ListEachFileOnce(search.files) : search.files;
    tally.filesDone = search.files.size() - paths.size();
    for (const ZQString& path : paths) {
        try {
            // An output that cannot be written is told before a long file is read.
            if (isChange) CheckCanWriteFile(GetOutputPath(path, search));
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

/// Whether what is written to `path` goes where standard output does.
bool IsStandardOutput(const ZQString& path) {
    struct stat output {};
    struct stat file {};
    return path == "-" || (fstat(STDOUT_FILENO, &output) == 0 && stat(path.c_str(), &file) == 0 &&
                           output.st_dev == file.st_dev && output.st_ino == file.st_ino);
}

/// A query that cannot be read at all is wrong for every file alike, so it is reported once, before any is read.
bool CanReadQuery(const FileSearch& search) {
    if (!search.query) return true;
    try {
        std::ignore = standin::ReadWholeFile(*search.query);
        return true;
    } catch (const std::system_error& error) {
        const bool isFolder = error.code() == std::errc::is_a_directory;
        std::cerr << "findchange: " << *search.query << ": "
                  << (isFolder ? "this is a folder, not a file" : error.code().message()) << '\n';
        return false;
    }
}

}  // namespace

ExitStatus FindInFiles(const FileSearch& search) {
    if (!CanReadQuery(search)) return kExitError;
    return ForEachFile(search, PrintHits, false).GetStatus(search);
}

ExitStatus ChangeInFiles(const FileSearch& search) {
    if (!CanReadQuery(search)) return kExitError;
    const Tally tally = ForEachFile(search, ChangeAndSave, true);
    // The count would spoil a document written to standard output.
    std::ostream& countStream = search.output && IsStandardOutput(*search.output) ? std::cerr : std::cout;
    if (tally.filesDone > 0) countStream << tally.hits << '\n';
    return tally.GetStatus(search);
}
