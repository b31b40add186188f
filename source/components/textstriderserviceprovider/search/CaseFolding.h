#pragma once

#include <functional>
#include <optional>
#include <span>

#include "host/core/Types.h"
#include "search/GrepTokens.h"

/// Perl's full case folding for a run of literal characters of a pattern that ignores case, which the engine folds one
/// character to one: "ß" matches "ss" and "SS", "STRASSE" matches "Straße", "fi" matches "ﬁ". The run is written as
/// its folded characters, with each stretch that is the fold of one character of its own offered as that character as
/// well. `writeCharacter` spells one character for the engine. Nothing when no fold of more than one character comes
/// into the run, so that it is written as it stands.
std::optional<WideString> WriteFullFolds(WideStringView run,
                                         const std::function<WideString(UTF32TextChar)>& writeCharacter);

/// The character of a token that stands for itself in the text: neither in a class, nor a piece of a group's opening
/// such as the colon of "(?:", nor of a counted repeat, which the tokens give as characters too.
std::optional<UTF32TextChar> LiteralAt(std::span<const GrepToken> tokens, size_t at);

/// For a class that opens at `open` where case is ignored: the folds of more than one character of its members, which
/// Perl tries before the class itself, written as alternatives, with the place of the class's closing bracket. The ends
/// of a range do not count, and a negated class has none, as in Perl.
struct ClassFolds {
    WideString alternatives;
    size_t close = 0;
};
std::optional<ClassFolds> FindClassFolds(std::span<const GrepToken> tokens, size_t open,
                                         const std::function<WideString(UTF32TextChar)>& writeCharacter);
