#pragma once

#include <optional>

#include "ITextStrider.h"

/// Changes the strider's current hit, taken to be `hit`, as its options say and in one sequence: text, formats, tag and
/// special characters. Answers with the new text; with nothing if the story stays as it was.
std::optional<RangeData> ChangeHit(ITextStrider* strider, ITextModel* story, RangeData hit);
