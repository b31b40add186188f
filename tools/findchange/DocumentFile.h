#pragma once

#include "Json.h"
#include "host/database/UIDRef.h"

// A path that ends in ".json" is a document file, any other plain text; docs/document-file.md describes both. Each of
// these throws InputError, which begins with the path, and then leaves no document open and no file changed.

/// Opens the document in front of the others.
UIDRef OpenDocumentFile(const ZQString& path);
UIDRef OpenDocumentJson(const JsonView& description);

void SaveDocumentFile(const UIDRef& document, const ZQString& path);
