#include "Transcoding.h"

#include <simdjson.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <numeric>

#include "Parallel.h"
#include "host/text/TextChar.h"

namespace {

/// Widens a part of valid UTF-8 straight into where its characters go.
class Widener {
public:
    /// The part's characters go to `characters`, which stand at `position` in the text.
    Widener(std::string_view bytes, std::optional<LineEnd> usualLineEnd, UTF32TextChar* characters, size_t position)
        : fBytes(bytes), fUsualLineEnd(usualLineEnd), fCharacters(characters), fPosition(position) {}

    std::vector<UnusualLineEnd> Widen() {
        // A line feed that is the usual line end just becomes a U+000D, and is not listed.
        const bool returnIsPlain = !fUsualLineEnd;
        const bool lineFeedIsPlain = !fUsualLineEnd || *fUsualLineEnd == kLineFeed;
        while (fAt < fBytes.size()) {
            if (fBytes.size() - fAt >= kBlock && IsPlainBlock(fBytes.data() + fAt, returnIsPlain, lineFeedIsPlain)) {
                WidenBlock();
            } else {
                WidenCharacter();
            }
        }
        return std::move(fUnusual);
    }

private:
    /// Through blocks of its own, which nothing else can alias, so that the loop needs no checks to be vectorized.
    void WidenBlock() {
        // No byte of a plain block is 0xFF, so where line ends stay as they are no byte becomes a U+000D.
        const uint8_t madeReturn = fUsualLineEnd ? '\n' : 0xFF;
        std::array<uint8_t, kBlock> bytes;
        std::array<UTF32TextChar, kBlock> characters;
        std::memcpy(bytes.data(), fBytes.data() + fAt, kBlock);
        for (size_t i = 0; i < kBlock; ++i) characters[i] = bytes[i] == madeReturn ? kTextChar_CR : bytes[i];
        std::memcpy(fCharacters + fWritten, characters.data(), sizeof characters);
        fAt += kBlock;
        fWritten += kBlock;
    }

    void WidenCharacter() {
        const auto byte = static_cast<uint8_t>(fBytes[fAt]);
        if (fUsualLineEnd && (byte == '\n' || byte == '\r')) return WidenLineEnd();
        UChar32 character = 0;
        U8_NEXT_UNSAFE(reinterpret_cast<const uint8_t*>(fBytes.data()), fAt, character);
        fCharacters[fWritten++] = static_cast<UTF32TextChar>(character);
    }

    void WidenLineEnd() {
        const std::string_view rest = fBytes.substr(fAt);
        const LineEnd end = rest.starts_with("\r\n") ? kReturnAndLineFeed : rest[0] == '\r' ? kReturn : kLineFeed;
        fAt += kLineEndBytes[end].size();
        if (end != *fUsualLineEnd) fUnusual.push_back({static_cast<TextIndex>(fPosition + fWritten), end});
        fCharacters[fWritten++] = kTextChar_CR;
    }

    std::string_view fBytes;
    std::optional<LineEnd> fUsualLineEnd;
    size_t fAt = 0;
    UTF32TextChar* fCharacters;
    size_t fPosition;
    size_t fWritten = 0;
    std::vector<UnusualLineEnd> fUnusual;
};

/// The characters that valid UTF-8 holds, a return and a line feed counted as one where `pairsAreOne`.
size_t CountCharacters(std::string_view bytes, bool pairsAreOne) {
    size_t count = 0;
    size_t at = 0;
    // As in IsPlainBlock, a loop without branches over a block of its own.
    for (; bytes.size() - at >= kBlock; at += kBlock) {
        std::array<uint8_t, kBlock> block;
        std::memcpy(block.data(), bytes.data() + at, kBlock);
        uint32_t starts = 0;
        for (const uint8_t byte : block) starts += static_cast<uint32_t>(!U8_IS_TRAIL(byte));
        count += starts;
    }
    for (; at < bytes.size(); ++at) count += static_cast<size_t>(!U8_IS_TRAIL(bytes[at]));
    if (!pairsAreOne) return count;
    for (size_t pair = bytes.find("\r\n"); pair != std::string_view::npos; pair = bytes.find("\r\n", pair + 2)) --count;
    return count;
}

/// Whether a part of `text` that began at `at` would begin inside a character or between a return and its line feed.
bool SplitsCharacter(std::string_view text, size_t at) {
    return U8_IS_TRAIL(text[at]) || (at > 0 && text[at] == '\n' && text[at - 1] == '\r');
}

/// `text` cut into `count` parts of about the same size, none of which begins inside a character or a line end.
std::vector<std::string_view> SplitIntoParts(std::string_view text, size_t count) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 1; i <= count; ++i) {
        size_t end = i == count ? text.size() : std::max(start, text.size() / count * i);
        while (end < text.size() && SplitsCharacter(text, end)) ++end;
        parts.push_back(text.substr(start, end - start));
        start = end;
    }
    return parts;
}

bool IsScalarValue(UTF32TextChar character) {
    constexpr UTF32TextChar kLastCharacter = 0x10FFFF;
    return character <= kLastCharacter && !U_IS_SURROGATE(character);
}

/// Of what is not a scalar value, and so is written as U+FFFD.
constexpr size_t kBytesOfReplacement = 3;

/// The bytes of UTF-8 that Narrower writes for `stretch`.
size_t CountBytes(Stretch stretch) {
    size_t count = 0;
    for (const UTF32TextChar character : stretch.text) {
        if (character == kTextChar_CR) {
            count += stretch.lineEnd.size();
        } else if (IsScalarValue(character)) {
            count += U8_LENGTH(character);
        } else {
            count += kBytesOfReplacement;
        }
    }
    return count;
}

/// Encodes stretches of a story's text as UTF-8 with their line ends, straight to where they go.
class Narrower {
public:
    explicit Narrower(char* bytes) : fBytes(bytes) {}

    void Append(Stretch stretch) {
        // Where the line end is one byte, a U+000D in a block is narrowed to it as it goes.
        const bool returnIsOneByte = stretch.lineEnd.size() == 1;
        WideStringView text = stretch.text;
        while (!text.empty()) {
            if (text.size() >= kBlock && IsPlainBlock(text.data(), returnIsOneByte, true)) {
                NarrowBlock(text.data(), returnIsOneByte ? stretch.lineEnd[0] : '\r');
                text.remove_prefix(kBlock);
                continue;
            }
            const UTF32TextChar character = text.front();
            text.remove_prefix(1);
            if (character < 0x80 && character != kTextChar_CR) {
                fBytes[fUsed++] = static_cast<char>(character);
            } else if (character == kTextChar_CR) {
                fUsed += stretch.lineEnd.copy(fBytes + fUsed, stretch.lineEnd.size());
            } else {
                const UTF32TextChar scalar = IsScalarValue(character) ? character : kTextChar_ReplacementCharacter;
                U8_APPEND_UNSAFE(fBytes, fUsed, scalar);
            }
        }
    }

private:
    /// As Widener::WidenBlock, through blocks of its own.
    void NarrowBlock(const UTF32TextChar* text, char lineEnd) {
        std::array<UTF32TextChar, kBlock> characters;
        std::array<uint8_t, kBlock> bytes;
        std::memcpy(characters.data(), text, sizeof characters);
        for (size_t i = 0; i < kBlock; ++i) bytes[i] = static_cast<uint8_t>(characters[i]);
        for (uint8_t& byte : bytes) byte = byte == '\r' ? static_cast<uint8_t>(lineEnd) : byte;
        std::memcpy(fBytes + fUsed, bytes.data(), kBlock);
        fUsed += kBlock;
    }

    char* fBytes;
    size_t fUsed = 0;
};

/// The stretches cut into `count` parts of about the same number of characters.
std::vector<std::vector<Stretch>> SplitStretches(const std::vector<Stretch>& stretches, size_t count) {
    size_t total = 0;
    for (const Stretch& stretch : stretches) total += stretch.text.size();
    std::vector<std::vector<Stretch>> parts(count);
    size_t part = 0;
    size_t done = 0;
    for (Stretch rest : stretches) {
        while (!rest.text.empty()) {
            const size_t partEnd = total * (part + 1) / count;
            if (done == partEnd) {
                ++part;
                continue;
            }
            const size_t taken = std::min(partEnd - done, rest.text.size());
            parts[part].push_back({rest.text.substr(0, taken), rest.lineEnd});
            rest.text.remove_prefix(taken);
            done += taken;
        }
    }
    return parts;
}

}  // namespace

std::optional<std::vector<UnusualLineEnd>> AppendWidened(std::string_view utf8, std::optional<LineEnd> usualLineEnd,
                                                         standin::LargeText& characters) {
    const std::vector<std::string_view> parts = SplitIntoParts(utf8, PartsFor(utf8.size()));
    // Checked part by part: no character spans two, so the parts are valid just where the whole is.
    std::vector<size_t> positions(parts.size() + 1);
    std::vector<char> areValid(parts.size());
    RunTogether(parts.size(), [&](size_t i) {
        areValid[i] = static_cast<char>(simdjson::validate_utf8(parts[i].data(), parts[i].size()));
        if (areValid[i]) positions[i + 1] = CountCharacters(parts[i], usualLineEnd.has_value());
    });
    if (!std::ranges::all_of(areValid, std::identity{})) return std::nullopt;
    positions[0] = characters.size();
    std::partial_sum(positions.begin(), positions.end(), positions.begin());
    // Each part is written by the thread that widens it, which is also the one that has the kernel clear its pages.
    characters.Lengthen(positions.back() - positions.front());
    UTF32TextChar* const start = characters.data();
    std::vector<std::vector<UnusualLineEnd>> partUnusual(parts.size());
    RunTogether(parts.size(), [&](size_t i) {
        partUnusual[i] = Widener(parts[i], usualLineEnd, start + positions[i], positions[i]).Widen();
    });
    std::vector<UnusualLineEnd> unusual;
    for (const std::vector<UnusualLineEnd>& part : partUnusual) unusual.insert(unusual.end(), part.begin(), part.end());
    return unusual;
}

ZQString Narrow(std::string_view head, const std::vector<Stretch>& stretches, std::string_view tail) {
    size_t length = 0;
    for (const Stretch& stretch : stretches) length += stretch.text.size();
    // Each thread first counts the bytes of its part, then writes them where they go.
    const std::vector<std::vector<Stretch>> parts = SplitStretches(stretches, PartsFor(length * sizeof(char32_t)));
    std::vector<size_t> offsets(parts.size() + 1, 0);
    RunTogether(parts.size(), [&](size_t i) {
        for (const Stretch& stretch : parts[i]) offsets[i + 1] += CountBytes(stretch);
    });
    offsets[0] = head.size();
    std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
    ZQString bytes(offsets.back() + tail.size(), '\0');
    head.copy(bytes.data(), head.size());
    RunTogether(parts.size(), [&](size_t i) {
        Narrower narrower(bytes.data() + offsets[i]);
        for (const Stretch& stretch : parts[i]) narrower.Append(stretch);
    });
    tail.copy(bytes.data() + offsets.back(), tail.size());
    return bytes;
}
