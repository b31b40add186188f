#pragma once

#include <optional>

#include "search/GrepSearch.h"
#include "search/GrepTokens.h"

/// Whether the token is "\p{...}", "\P{...}" or a one-letter "\pL".
bool IsPropertyEscape(const GrepToken& token);

/// A property escape written so that the engine takes it as Perl does, in a class too: a general category by its short
/// or long name, a script (of the characters that are used in it), a block after "In", or any other property that is
/// named with or without a value, as in "\p{Script=Greek}" or "\p{Alphabetic}". Its characters are those that the
/// story's are folded to. Nothing when the name means nothing; the engine then says what is wrong with it.
/// `ignoresCase` is for a pattern in which "(?i)" may hold: the class then holds every case of its members.
std::optional<WideString> WritePropertyClass(const GrepToken& token, GrepSensitivity sensitivity, bool ignoresCase);

/// Whether a flag group of the pattern turns case-insensitive matching on somewhere.
bool MayIgnoreCase(WideStringView pattern);
