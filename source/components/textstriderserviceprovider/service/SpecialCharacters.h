#pragma once

#include "IReplaceAllTextData.h"

/// Whether the text that a hit was changed to holds codes that InsertSpecialCharacters must turn into the real thing.
bool HasSpecialCodes(WideStringView changeString, const ReplacementInfo& info);

/// Completes the new text of one hit with what plain text cannot carry: puts the XML tag around it and, with
/// `hasCodes`, turns its codes into breaks, page numbers, the quotes of its language and the clipboard's contents.
/// Answers with where the text is then. A failure shows in the global error code.
RangeData InsertSpecialCharacters(ITextModel* story, RangeData text, bool hasCodes, const ReplacementInfo& info);
