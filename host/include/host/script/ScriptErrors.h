#pragma once

#include "host/core/Types.h"

/// The host's scripting error codes. ErrorUtils::ZQGetErrorString words them.
inline constexpr ErrorCode kScriptDataTypeError = 0x7707;            ///< a value of another kind than asked for
inline constexpr ErrorCode kScriptMissingParameterError = 0x7708;    ///< the request carries no such parameter
inline constexpr ErrorCode kScriptElementNotFoundError = 0x7709;     ///< the object offers no such method or property
inline constexpr ErrorCode kScriptReadOnlyPropertyError = 0x770B;    ///< the property cannot be set
inline constexpr ErrorCode kInvalidPropertyParameterError = 0x770D;  ///< a property value of the wrong kind or value
inline constexpr ErrorCode kScriptValueOutOfRangeError = 0x770E;
inline constexpr ErrorCode kInvalidSwatchObjectError = 0x7797;  ///< no swatch, or none that scripts can be given
inline constexpr ErrorCode kObjectStyleOfOtherDataBaseError = 0x779D;

/// The message of kInvalidPropertyParameterError, with its three parameters: the property's name, the type expected
/// and the value given. For StringUtils::Translate and ReplaceStringParameters.
inline constexpr std::string_view kInvalidPropertyParameterMessage = "InvalidPropertyParameterError";
