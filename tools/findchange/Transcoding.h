#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/LargeText.h"
#include "host/core/Types.h"
#include "host/text/RangeData.h"

// UTF-8 to and from a story's characters, for texts long enough to be worth several threads.

/// The line ends of a text file. Indexes kLineEndBytes.
enum LineEnd : int32_t { kLineFeed, kReturnAndLineFeed, kReturn, kLineEndCount };
inline constexpr std::string_view kLineEndBytes[kLineEndCount] = {"\n", "\r\n", "\r"};

/// A line end that a story keeps as a U+000D, where it was not the text's usual one.
struct UnusualLineEnd {
    TextIndex position = 0;
    LineEnd end = kLineFeed;
};

/// Widens UTF-8 onto the end of `characters`, by as many threads as it is worth, and answers with the unusual line
/// ends; nothing, with `characters` as they were, when the UTF-8 is not valid. Given its usual line end, every line
/// end becomes a U+000D, and those that are not the usual one are listed; without, line feeds and returns are
/// characters like any other.
std::optional<std::vector<UnusualLineEnd>> AppendWidened(std::string_view utf8, std::optional<LineEnd> usualLineEnd,
                                                         standin::LargeText& characters);

/// A stretch of a story's text, and the bytes that its U+000D stand for.
struct Stretch {
    WideStringView text;
    std::string_view lineEnd;
};

/// The stretches as UTF-8 between `head` and `tail`, narrowed by as many threads as it is worth: each U+000D becomes
/// its stretch's line end, and what is no scalar value U+FFFD.
ZQString Narrow(std::string_view head, const std::vector<Stretch>& stretches, std::string_view tail);

/// Characters widened or narrowed at once where they are plain ASCII. The loops over a block have no branches, so
/// that the compiler makes each a few vector instructions.
inline constexpr size_t kBlock = 32;

/// Whether the kBlock characters, bytes or wide, are ASCII, with a return only where `returnIsPlain` and a line
/// feed only where `lineFeedIsPlain`.
template <class Character>
bool IsPlainBlock(const Character* characters, bool returnIsPlain, bool lineFeedIsPlain) {
    uint32_t all = 0;
    uint32_t returns = 0;
    uint32_t lineFeeds = 0;
    for (size_t i = 0; i < kBlock; ++i) {
        const auto c = static_cast<uint32_t>(static_cast<std::make_unsigned_t<Character>>(characters[i]));
        all |= c;
        returns |= static_cast<uint32_t>(c == '\r');
        lineFeeds |= static_cast<uint32_t>(c == '\n');
    }
    return all < 0x80 && (returnIsPlain || returns == 0) && (lineFeedIsPlain || lineFeeds == 0);
}
