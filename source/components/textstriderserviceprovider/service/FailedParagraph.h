#pragma once

#include <optional>

#include "host/core/Types.h"
#include "host/text/RangeData.h"

/// A paragraph that a text search could not get through, and the error that it set.
struct SearchFailure {
    Quillara::TextRange paragraph;
    ErrorCode error = kSuccess;
    ZQString message;
};

/// Keeps the paragraph, with the global error code and message as they are now, for the request to name.
void NoteFailedParagraph(const Quillara::TextRange& paragraph);
bool IsSearchFailureNoted();
/// The failure noted since the last call, if any; it is then forgotten.
std::optional<SearchFailure> TakeSearchFailure();
