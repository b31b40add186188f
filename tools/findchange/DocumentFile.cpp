#include "DocumentFile.h"

#include <system_error>

#include "DocumentJson.h"
#include "PlainText.h"
#include "file/WholeFile.h"
#include "layout/Layout.h"

namespace {

bool IsDocumentPath(std::string_view path) {
    return path.ends_with(".json");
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

template <class Action>
auto WithPathInErrors(const ZQString& path, Action action) {
    try {
        return action();
    } catch (const InputError& error) {
        throw InputError(path + ": " + error.what());
    } catch (const std::system_error& error) {
        throw InputError(path + ": " + error.code().message());
    }
}

}  // namespace

UIDRef OpenDocumentFile(const ZQString& path) {
    return WithPathInErrors(path, [&] {
        if (IsDocumentPath(path)) return OpenDocumentJson(JsonView(ParseJson(standin::ReadWholeFile(path))));
        return ReadAndOpen([&](const UIDRef& document) { ReadPlainText(standin::ReadWholeFile(path), document); });
    });
}

UIDRef OpenDocumentJson(const JsonView& description) {
    return ReadAndOpen([&](const UIDRef& document) { ReadDocument(description, document); });
}

void SaveDocumentFile(const UIDRef& document, const ZQString& path) {
    constexpr int kIndent = 2;
    WithPathInErrors(path, [&] {
        if (!IsDocumentPath(path)) return standin::WriteWholeFile(path, WritePlainText(document));
        const ZQString json = WriteDocument(document).dump(kIndent, ' ', false, Json::error_handler_t::replace);
        standin::WriteWholeFile(path, json + '\n');
    });
}
