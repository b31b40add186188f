#include "DocumentFile.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "DocumentJson.h"
#include "JsonLayout.h"
#include "PlainText.h"
#include "file/MappedFile.h"
#include "file/WholeFile.h"
#include "layout/Layout.h"

namespace {

/// The JSON that a document was read from.
struct Source {
    ZQString text;
    /// Whether the text was laid out by a person, and not made from a request's value.
    bool isFile = false;
    /// The text parsed, kept from the reading: a long text takes a while to parse, and saving needs it.
    Json value;
};

std::map<const IDataBase*, Source>& Sources() {
    static std::map<const IDataBase*, Source> sources;
    return sources;
}

const Source* FindSource(const UIDRef& document) {
    const auto found = Sources().find(document.GetDataBase());
    return found == Sources().end() ? nullptr : &found->second;
}

template <class Reader>
UIDRef ReadAndOpen(Reader read) {
    const UIDRef document = standin::CreateDocument();
    try {
        read(document);
    } catch (...) {
        standin::CloseDocument(document);
        throw;
    }
    standin::OpenDocument(document);
    return document;
}

UIDRef OpenJson(const JsonView& description, Source source) {
    const UIDRef document = ReadAndOpen([&](const UIDRef& opened) { ReadDocument(description, opened); });
    Sources()[document.GetDataBase()] = std::move(source);
    return document;
}

template <class Action>
auto WithPathInErrors(const ZQString& path, Action action) {
    try {
        return action();
    } catch (const InputError& error) {
        throw InputError(path + ": " + error.what());
    } catch (const std::filesystem::filesystem_error& error) {
        throw InputError(path + ": the folder " + error.path1().string() + ": " + error.code().message());
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::is_a_directory) throw InputError(path + ": this is a folder, not a file");
        throw InputError(path + ": " + error.code().message());
    }
}

/// Whether `description` makes a document of which the writer gives `written`.
bool ReadsAs(const Json& description, const Json& written) {
    const UIDRef scratch = standin::CreateDocument();
    try {
        ReadDocument(JsonView(description), scratch);
        const bool isSame = WriteDocument(scratch) == written;
        standin::CloseDocument(scratch);
        return isSame;
    } catch (const InputError&) {
        standin::CloseDocument(scratch);
        return false;
    }
}

/// The writer's description, brought as near as it can be to the source without changing what it means: runs in the
/// source's pieces, the source's keys at their defaults put back, keys that the source could leave out left out.
Json NearestTo(const Json& source, const Json& written) {
    const auto splitLike = [&] {
        Json split = written;
        SplitRunsLike(split, source);
        return split;
    };
    // The split form is made again when the nearest fails, which is rare, rather than copied: a long text is in it.
    Json both = splitLike();
    AddMissingKeys(both, source);
    RemoveKeysNotIn(both, source);
    if (both != written && ReadsAs(both, written)) return both;
    Json split = splitLike();
    Json added = split;
    AddMissingKeys(added, source);
    if (added != written && ReadsAs(added, written)) return added;
    if (split != written && ReadsAs(split, written)) return split;
    return written;
}

}  // namespace

UIDRef OpenDocumentFile(const ZQString& path) {
    const UIDRef opened = WithPathInErrors(path, [&] {
        if (IsDocumentPath(path)) {
            ZQString text = standin::ReadWholeFile(path);
            Json description = ParseJsonString(text);
            const UIDRef document = OpenJson(JsonView(description), {std::move(text), true});
            Sources()[document.GetDataBase()].value = std::move(description);
            return document;
        }
        return ReadAndOpen([&](const UIDRef& document) { ReadPlainText(standin::MappedFile(path).Bytes(), document); });
    });
    // What the module tells the user names the document by its file.
    InterfacePtr<IDocument>(opened)->SetName(std::filesystem::path(path).filename());
    return opened;
}

UIDRef OpenDocumentJson(const JsonView& description) {
    ZQString text = description.Raw().dump();
    Json value = ParseJson(text);
    return OpenJson(description, {std::move(text), false, std::move(value)});
}

void CloseDocumentFile(const UIDRef& document) {
    Sources().erase(document.GetDataBase());
    standin::CloseDocument(document);
}

Json DescribeDocument(const UIDRef& document) {
    Json written = WriteDocument(document);
    const Source* source = FindSource(document);
    if (!source) return written;
    const Json& model = source->value;
    Json description = NearestTo(model, written);
    OrderKeysLike(description, model);
    return description;
}

bool IsDocumentPath(std::string_view path) {
    return path.ends_with(".json");
}

void CheckCanWriteFile(const ZQString& path) {
    WithPathInErrors(path, [&] { standin::CheckCanWrite(path); });
}

void CheckCanSave(const UIDRef& document, const ZQString& path, bool asDocument) {
    WithPathInErrors(path, [&] {
        standin::CheckCanWrite(path);
        if (!asDocument) CheckPlainTextCanHold(document);
    });
}

void SaveDocumentFile(const UIDRef& document, const ZQString& path, bool asDocument) {
    constexpr int kIndent = 2;
    WithPathInErrors(path, [&] {
        standin::CheckCanWrite(path);
        if (!asDocument) return standin::WriteWholeFile(path, WritePlainText(document));
        const Json description = DescribeDocument(document);
        const Source* source = FindSource(document);
        if (source && source->isFile)
            return standin::WriteWholeFile(path, WriteInLayoutOf(description, source->text, source->value));
        standin::WriteWholeFile(path, description.dump(kIndent, ' ', false, Json::error_handler_t::replace) + '\n');
    });
}

bool IsSavedAsDocument(const UIDRef& document, const ZQString& path) {
    if (IsDocumentPath(path)) return true;
    try {
        return standin::IsWrittenInPlace(path) && FindSource(document);
    } catch (const std::system_error&) {
        return false;  // for the save to report
    }
}

void SaveDocumentFile(const UIDRef& document, const ZQString& path) {
    SaveDocumentFile(document, path, IsSavedAsDocument(document, path));
}
