#pragma once

#include "IReplaceAllTextData.h"

/// The offsets in a hit's new text of the codes that InsertSpecialCharacters must turn into the real thing. Characters
/// that a GREP reference copied from the story, at `copiedCodes`, stay what they are, even where they look like codes.
std::vector<int32_t> FindSpecialCodes(WideStringView newText, const ReplacementInfo& info,
                                      std::span<const int32_t> copiedCodes = {});
bool HasSpecialCodes(WideStringView newText, const ReplacementInfo& info, std::span<const int32_t> copiedCodes = {});

/// Completes the new text of one hit with what plain text cannot carry: puts the XML tag around it and turns the codes
/// at `codes`, ascending offsets in the text, into breaks, page numbers, the quotes of its language and the
/// clipboard's contents. Answers with where the text is then. A failure shows in the global error code.
RangeData InsertSpecialCharacters(ITextModel* story, RangeData text, std::span<const int32_t> codes,
                                  const ReplacementInfo& info);
