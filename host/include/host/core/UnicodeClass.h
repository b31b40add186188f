#pragma once

#include "host/core/Types.h"

/// What kind of character a code point is, and its counterparts of another case or width. Any 32-bit value may be asked
/// about; a character without a counterpart is its own.
namespace UnicodeClass {

bool IsLetter(UTF32TextChar c);
/// A letter of any script but Han, kana, Hangul and Bopomofo. Full-width Latin letters count.
bool IsNonCJKLetter(UTF32TextChar c);
/// 0 to 9, of either width.
bool IsRomanDigit(UTF32TextChar c);
/// A letter, a digit or a combining mark: what carries a word on.
bool IsWordCharacter(UTF32TextChar c);
/// Line and paragraph ends included.
bool IsWhiteSpace(UTF32TextChar c);

bool IsPunctuation(UTF32TextChar c);
bool IsPunctuationDash(UTF32TextChar c);
/// Apostrophes and the like, which do not end the word that they stand in.
bool IsMidWordPunctuation(UTF32TextChar c);

/// An invisible character that a search steps over unless it is asked for: a soft hyphen, a zero-width space or the
/// anchor of a note.
bool IsIgnoredCharacter(UTF32TextChar c);
/// A combining accent or vowel point, without which the word is still the same word.
bool IsComplexScriptDiacritic(UTF32TextChar c);

bool IsCJKIdeograph(UTF32TextChar c);
bool IsHiragana(UTF32TextChar c);
/// Of either width, the half-width voicing marks included.
bool IsKatakana(UTF32TextChar c);
bool IsCJKFullWidth(UTF32TextChar c);
UTF32TextChar ToFullWidthVariant(UTF32TextChar c);
UTF32TextChar ToNarrowVariant(UTF32TextChar c);

bool IsUppercase(UTF32TextChar c);
bool IsLowercase(UTF32TextChar c);
UTF32TextChar ToUpper(UTF32TextChar c);
UTF32TextChar ToLower(UTF32TextChar c);
/// The form that begins a capitalised word, which differs from the upper case for a few digraphs.
UTF32TextChar ToTitle(UTF32TextChar c);
/// Character by character, so the length stays the same.
WideString ToUpper(WideStringView text);
WideString ToLower(WideStringView text);

}  // namespace UnicodeClass

namespace TextChar {

/// A character that the host acts on and no font shows: a control character, an anchor or a placeholder.
bool IsJ7SpecificChar(UTF32TextChar c);

}  // namespace TextChar
