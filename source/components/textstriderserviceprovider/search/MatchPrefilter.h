#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "search/RegularExpression.h"

namespace re2 {
class RE2;
}

/// A UTF-8 copy of the characters that the first engine is shown, as the second engine reads them. Every line
/// separator becomes a line feed, the only one that the second engine knows.
class PrefilterText {
public:
    using Character = RegularExpression::Character;

    /// Copies the characters again unless they are those of the same generation.
    void Mirror(std::span<const Character> characters, uint64_t generation);

    const std::string& Bytes() const { return fBytes; }
    /// Whether all characters from `first` up to `last` are below 128.
    bool IsASCII(int32_t first, int32_t last) const;
    int32_t ByteOf(int32_t index) const;
    int32_t IndexOf(int32_t byte) const;

private:
    std::optional<uint64_t> fGeneration;
    std::string fBytes;
    // For each character above 127, in ascending order: its index, and how many bytes more than one the characters
    // before it take. The last of the latter is for the end.
    std::vector<int32_t> fWideIndices;
    std::vector<int32_t> fExtraBytesBefore;
};

/// A second engine, which never backtracks, asked where the first engine's leftmost match may start. It answers only
/// for expressions that it reads exactly as the first does, or more loosely, so that every match of the first is one of
/// its own; with text beyond the ASCII range, only for those that it reads exactly there too. The first engine then
/// decides the match and its groups at that start alone, and a text in which it proves that nothing matches is
/// never given to the first engine at all: there, nested repeats would take it exponential time.
class MatchPrefilter {
public:
    using Character = RegularExpression::Character;

    /// Nothing for an expression in the first engine's syntax that holds a construct without an exact counterpart.
    static std::unique_ptr<const MatchPrefilter> Make(WideStringView expression);
    MatchPrefilter(std::unique_ptr<re2::RE2> program, bool readsUnicodeAlike, bool repeatsRepeat);
    ~MatchPrefilter();
    MatchPrefilter(const MatchPrefilter&) = delete;
    MatchPrefilter& operator=(const MatchPrefilter&) = delete;

    enum class Verdict { kCannotTell, kNoMatch, kMayStart };
    struct Start {
        Verdict verdict = Verdict::kCannotTell;
        const Character* at = nullptr;
    };

    /// Where the first engine's leftmost match in the subject may start. `text` mirrors `characters`, which hold the
    /// subject's characters from its context to at least one past its end.
    Start FindStart(const PrefilterText& text, std::span<const Character> characters,
                    const RegularExpression::Subject& subject) const;

    /// Whether a repeat holds another, with which the first engine may take exponential time.
    bool RepeatsRepeat() const { return fRepeatsRepeat; }

    /// The expression in the second engine's syntax, for tests.
    const std::string& GetTranslation() const;

private:
    std::unique_ptr<re2::RE2> fProgram;
    bool fReadsUnicodeAlike;
    bool fRepeatsRepeat;
};
