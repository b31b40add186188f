#pragma once

#include <cstdint>

#include "host/core/Types.h"

/// The engine reads Perl's syntax. The pattern may also use the anchors "\<", "\>", "\`" and "\'", the counted repeat
/// "{,n}", and named characters; and the engine must be told what lies beyond the subject's ends, for which the anchors
/// that look there call back.
namespace EngineSyntax {

/// What a call back from the engine tests.
enum class Callout : uint8_t {
    kTextStart = 1,  ///< at the subject's start, its context starts the text
    kTextEnd,        ///< the subject's end is the text's
    kWordEdge,       ///< at the subject's end, a word boundary holds only if no word follows
};

/// Whether a repeat holds another repeat or alternatives, or the pattern refers back to a group: then the engine may
/// try exponentially many ways through a text.
bool MayBacktrackForLong(WideStringView pattern);

/// Whether a matcher that follows every way through the text at once finds the same matches, if not the same groups:
/// whether the pattern is free of atomic groups, possessive repeats, references, "\K" and verbs, whose meaning depends
/// on the order in which the ways are tried.
bool FollowsEveryWayAlike(WideStringView pattern);

/// The pattern in the engine's own syntax.
WideString Translate(WideStringView pattern);

}  // namespace EngineSyntax
