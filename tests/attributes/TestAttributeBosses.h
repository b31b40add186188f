#pragma once

#include "host/core/Types.h"

// Attribute bosses that the catalogue lacks: kinds of value that no host attribute has yet, and bosses without a
// codec or without a value interface. Each holds its value in an IAttributeData.

/// With the value interfaces of their kind and a codec.
inline constexpr ClassID kTestBulletCharBoss{0x7F0201};
inline constexpr ClassID kTestRestartPolicyBoss{0x7F0202};
inline constexpr ClassID kTestClassBoss{0x7F0203};
inline constexpr ClassID kTestNumberingStyleBoss{0x7F0204};
inline constexpr ClassID kTestKashidaBoss{0x7F0205};

/// With the value interfaces of a font style and of a font family, and no codec.
inline constexpr ClassID kTestFontStyleWithoutCodecBoss{0x7F0210};
inline constexpr ClassID kTestFontWithoutCodecBoss{0x7F0211};

/// Codecs on bosses without a value interface: one class for each codec, counted from here.
inline constexpr uint32_t kFirstTestBossWithoutValue = 0x7F0300;
