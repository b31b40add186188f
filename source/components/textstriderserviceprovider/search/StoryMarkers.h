#pragma once

#include <optional>

#include "host/text/ILanguage.h"
#include "host/text/ITextModel.h"
#include "host/text/TextChar.h"

/// A story shows many kinds of marker as one character: every break is a U+000D, every page number or variable a
/// U+0018. A prepared find or change string names the kind by a code. Each ...OfCode answers for its own codes only.
namespace FindChangeStriderUtils {

/// BreakKind::kNone for kCode_PlainParagraphEnd.
std::optional<BreakKind> BreakKindOfCode(UTF32TextChar code);
/// Nothing for kCode_AnyPageNumber.
std::optional<PageNumberKind> PageNumberKindOfCode(UTF32TextChar code);
/// Nothing for kCode_AnyVariable.
std::optional<ClassID> VariableTypeOfCode(UTF32TextChar code);
std::optional<UTF32TextChar> QuoteOfCode(UTF32TextChar code, const LanguageQuotes& quotes);

/// What a plain quote of a find string, or the code for any quote, stands for in text and GREP searches alike: the
/// straight, curly, low and angle quotation marks. The grave and acute accents and the primes only look like them.
inline constexpr WideStringView kSingleQuotationMarks = U"'\u2018\u2019\u201A\u201B\u2039\u203A";
inline constexpr WideStringView kDoubleQuotationMarks = U"\"\u201C\u201D\u201E\u201F\u00AB\u00BB";

/// The story character behind a break, page-number, variable or index-marker code, or behind kTextChar_FootnoteMarker
/// or kTextChar_EndnoteMarker.
std::optional<UTF32TextChar> CharacterOfMarkerCode(UTF32TextChar code);
/// Whether the very marker that such a code names stands at `position`. False outside the story.
bool HoldsMarker(const ITextModel* story, TextIndex position, UTF32TextChar code);

/// Nil outside the story and for text without a language.
InterfacePtr<ILanguage> QueryLanguageAt(const ITextModel* story, TextIndex position);
/// The default quotes where there is no language.
LanguageQuotes GetQuotesAt(const ITextModel* story, TextIndex position);

}  // namespace FindChangeStriderUtils
