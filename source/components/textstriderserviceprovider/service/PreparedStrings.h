#pragma once

#include "host/core/Types.h"

class IFindChangeOptions;

// The find and change strings of the options, with their escapes turned into characters and codes (docs/escapes.md).
// Without options they assert and are empty.

/// For every mode but GREP. A straight quote becomes the code for any quote of its kind.
WideString GetFindString(const IFindChangeOptions* options);
WideString GetChangeString(const IFindChangeOptions* options);

/// The two above as they are searched for and inserted: with each {{U+00E9}} turned into its character and, in the
/// change string, without the control characters that must not enter a story.
WideString GetTextToFind(const IFindChangeOptions* options);
WideString GetTextToInsert(const IFindChangeOptions* options);

WideString GetGrepFindString(const IFindChangeOptions* options);
/// References and case escapes are left for GrepExpander.
WideString GetGrepChangeString(const IFindChangeOptions* options);
