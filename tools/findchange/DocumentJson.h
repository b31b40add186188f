#pragma once

#include "Json.h"
#include "host/database/UIDRef.h"

// Documents as JSON, which docs/document-file.md describes.

/// Fills a new document. Throws InputError.
void ReadDocument(const JsonView& description, const UIDRef& document);

/// Leaves out whatever has its default value.
Json WriteDocument(const UIDRef& document);

/// Gives a story a frame on the first spread, which is made if there is none.
void PlaceInNewFrame(const UIDRef& story);
