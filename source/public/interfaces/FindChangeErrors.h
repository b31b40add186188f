/*
 * Gives names to the error codes of find/change and to the string resource from which their
 * messages come, so that the code that fails and the code that words the failure agree on the
 * numbers.
 */
#pragma once

#include "host/core/Types.h"

/// The string resource that words these codes, for ErrorUtils::ZQGetErrorString.
inline constexpr int32_t kErrorStringResource = 2000;

// The codes run upwards with gaps (0x8403 and 0x840D are not among them), so a loop from the first
// to the last would meet numbers without a name here.
inline constexpr ErrorCode kFindChangeNothingToFindError = 0x8402;
inline constexpr ErrorCode kFindChangeInvalidSearchModeError = 0x8404;
inline constexpr ErrorCode kFindChangeInvalidObjectTypeError = 0x8405;
inline constexpr ErrorCode kFindChangeInvalidQueryNameError = 0x8406;
inline constexpr ErrorCode kFindChangeQueryWriteError = 0x8407;
inline constexpr ErrorCode kFindChangeQueryNotFoundError = 0x8408;
inline constexpr ErrorCode kFindGlyphFontNotFoundError = 0x8409;
inline constexpr ErrorCode kFindGlyphNotInFontError = 0x840A;
inline constexpr ErrorCode kChangeGlyphFontNotFoundError = 0x840B;
inline constexpr ErrorCode kChangeGlyphNotInFontError = 0x840C;
inline constexpr ErrorCode kFindChangeInvalidFindCharTypeError = 0x840E;
inline constexpr ErrorCode kFindChangeInvalidChangeCharTypeError = 0x840F;
inline constexpr ErrorCode kFindChangeInvalidTintError = 0x8410;
inline constexpr ErrorCode kFindChangeGrepTooComplexError = 0x8411;
