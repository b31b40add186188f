#pragma once

#include "host/core/Types.h"

namespace standin {

/// The Name production of XML 1.0 (fifth edition).
bool IsXMLName(WideStringView name);

/// Replaces the characters that XML 1.0 cannot carry with escape sequences of allowed ones (docs/xml-escapes.md).
WideString MapForbiddenCharacters(WideStringView text);
/// Undoes MapForbiddenCharacters.
WideString UnmapForbiddenCharacters(WideStringView text);

}  // namespace standin
