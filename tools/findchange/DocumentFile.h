#pragma once

#include "Json.h"
#include "host/database/UIDRef.h"

// A path that ends in ".json" is a document file, any other plain text; docs/document-file.md describes both. Each of
// these throws InputError, which begins with the path, and then leaves no document open and no file changed.

/// Opens the document in front of the others.
UIDRef OpenDocumentFile(const ZQString& path);
UIDRef OpenDocumentJson(const JsonView& description);
/// For a document that one of the above opened.
void CloseDocumentFile(const UIDRef& document);

/// The document as its file holds it. One that was read from JSON keeps the order of its keys, and the keys at their
/// defaults that it gave.
Json DescribeDocument(const UIDRef& document);

bool IsDocumentPath(std::string_view path);

/// Whether the document is saved to `path` as a document rather than as plain text: by the path's name, or, for what
/// has no name to tell, such as a stream or a device, by the kind of what the document was opened from.
bool IsSavedAsDocument(const UIDRef& document, const ZQString& path);

/// Throws InputError if no file can be written to `path`, as far as that can be known before anything is written.
void CheckCanWriteFile(const ZQString& path);
/// Throws InputError if the document cannot be saved to `path`, as far as that can be known before it is written.
/// `asDocument` says whether it is saved as a document or as plain text; by default IsSavedAsDocument says it.
void CheckCanSave(const UIDRef& document, const ZQString& path, bool asDocument);
/// A document that was read from a JSON file is written in its layout, so that what did not change looks the same.
void SaveDocumentFile(const UIDRef& document, const ZQString& path, bool asDocument);
void SaveDocumentFile(const UIDRef& document, const ZQString& path);
