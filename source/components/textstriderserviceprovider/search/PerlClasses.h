#pragma once

#include <optional>

#include "search/GrepProperties.h"

/// Perl's word character: a letter (Alphabetic), a mark, a decimal digit, connector punctuation or a joiner. The
/// engine's "\w", "\W", "\b", "\B", "\<" and "\>", and the whole-word option, go by it.
bool IsPerlWordCharacter(UTF32TextChar c);

/// A POSIX class in brackets, "[:alpha:]" or "[:^alpha:]" among the members of a class, written as the property that it
/// is in Perl, which has them cover all of Unicode: "[:punct:]" holds the ASCII symbols as well, and where case is
/// ignored "[:upper:]" and "[:lower:]" hold the characters with case. Nothing for any other token, or a name that
/// the engine reads as Perl does.
std::optional<WideString> WritePosixClass(const GrepToken& token, GrepSensitivity sensitivity, GrepCase grepCase);
