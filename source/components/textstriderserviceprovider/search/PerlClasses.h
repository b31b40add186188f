#pragma once

#include <unicode/uniset.h>

#include <optional>

#include "search/GrepProperties.h"

/// Perl's word character: a letter (Alphabetic), a mark, a decimal digit, connector punctuation or a joiner. The
/// engine's "\w", "\W", "\b", "\B", "\<" and "\>", and the whole-word option, go by it.
bool IsPerlWordCharacter(UTF32TextChar c);

/// The classes that Perl reads otherwise than the ICU traits do, by the names that the engine looks them up by: "w"
/// and "word", and the POSIX classes, which in Perl cover all of Unicode ("punct" holds the ASCII symbols as well,
/// "alpha" every Alphabetic character). An index for IsInPerlClass, or nothing for a class that needs no change.
std::optional<size_t> FindPerlClass(std::u32string_view name);
bool IsInPerlClass(size_t index, UTF32TextChar c);
inline constexpr size_t kPerlClassCount = 10;
/// The members of a class, frozen.
const icu::UnicodeSet& GetPerlClassMembers(size_t index);

/// A POSIX case class in brackets, "[:upper:]" or "[:^lower:]", written out where case may be ignored: Perl then takes
/// every character with case for it, and only those, while the engine would take every letter. Nothing for any other
/// token, or where case is kept.
std::optional<WideString> WritePosixClass(const GrepToken& token, GrepSensitivity sensitivity, GrepCase grepCase);
