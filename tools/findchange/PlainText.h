#pragma once

#include "host/database/UIDRef.h"

/// Fills a new document with one story, "main", from UTF-8 text. Throws InputError.
void ReadPlainText(std::string_view bytes, const UIDRef& document);

/// The document's only story, with the line ends and byte-order mark that it was read with. Throws InputError if the
/// document has more text than a plain file can hold.
ZQString WritePlainText(const UIDRef& document);

/// Throws InputError unless WritePlainText can write the document.
void CheckPlainTextCanHold(const UIDRef& document);

/// Whether the only story of the document holds a page number or a text variable, which plain text loses. Throws
/// InputError if it has more than one story.
bool HoldsObjectMarker(const UIDRef& document);
