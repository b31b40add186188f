#pragma once

#include "host/core/Types.h"

void RemoveByteOrderMarks(WideString& text);

/// Removes the control characters that stand for owned items and markers, and so must not be put into a story as text.
void FilterControlCharacters(WideString& text);

/// Turns \x41 and \x{1F600} into their characters, and two adjacent escapes for a surrogate pair into one. Anything
/// else stays as it is. False when nothing in the text begins like such an escape.
bool ExpandHexEscapes(WideString& text);
