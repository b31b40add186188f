/*
 * Declares the font requests: FindNextFont sets the hit that ReplaceFont changes, while the two
 * change-all requests take the font to find themselves.
 */
#pragma once

#include "IFindChangeService.h"

/// The font operations of IFindChangeService.
namespace FontRequests {

FontOutcome FindNextFont(const UIDRef& document, const FontChoice& font);
FontOutcome ReplaceFont(const FontChoice& change);
TextOutcome ReplaceAllFont(const FontChoice& find, const FontChoice& change);
TextOutcome ReplaceAllFontInRange(const UIDRef& document, const FontChoice& find, const FontChoice& change);

}  // namespace FontRequests
