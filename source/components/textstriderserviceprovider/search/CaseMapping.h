#pragma once

#include "host/core/Types.h"

/// Perl's case changes of "\U", "\L", "\u" and "\l": the full mappings of each character on its own, so that "ß" is
/// upper-cased to "SS" and "ﬁ" to "FI", and the first character of a text title-cased, "ǆ" to "ǅ". Every character is
/// mapped without regard to its neighbours or a language, as Perl does: a capital sigma is always a small sigma.
namespace PerlCase {

WideString ToUpper(WideStringView text);
WideString ToLower(WideStringView text);
/// The first character title-cased, the rest as it is.
WideString ToTitleFirst(WideStringView text);
/// The first character lower-cased, the rest as it is.
WideString ToLowerFirst(WideStringView text);

}  // namespace PerlCase
