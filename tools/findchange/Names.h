#pragma once

#include "Json.h"
#include "Workbench.h"

// What documents and their objects are called in files and requests. Every look-up takes constant time.

/// Each kind has ids of its own.
enum class NameKind { kStory, kItem, kTable, kElement };

/// Throws InputError if the document has given that id already.
void GiveName(NameKind kind, const UIDRef& object, const JsonView& id);
/// For an object that the file does not name: `wanted`, with a number added if that is taken.
void GiveFreeName(NameKind kind, const UIDRef& object, const ZQString& wanted);

/// Empty for an object without an id.
ZQString GetName(const UIDRef& object);
/// Throws InputError if the document has no such object.
UIDRef FindNamed(NameKind kind, const UIDRef& document, const JsonView& id);

inline UIDRef FindStory(const UIDRef& document, const JsonView& id) {
    return FindNamed(NameKind::kStory, document, id);
}

inline UIDRef FindItem(const UIDRef& document, const JsonView& id) {
    return FindNamed(NameKind::kItem, document, id);
}

/// The one with the number in the `document` field of `request`, else the front one. Throws InputError if it is not
/// open.
UIDRef GetRequestedDocument(const Workbench& workbench, const JsonView& request);
/// The number of the document that holds `object`; -1 if there is none.
int32_t GetDocumentNumber(const Workbench& workbench, const UIDRef& object);
