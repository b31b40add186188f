#pragma once

#include <optional>

#include "host/text/RangeData.h"

/// The paragraph that the session's last text search could not get through, kept for the request to name.
void NoteFailedParagraph(const Quillara::TextRange& paragraph);
/// The paragraph noted since the last call, if any; it is then forgotten.
std::optional<Quillara::TextRange> TakeFailedParagraph();
