#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "search/RegularExpression.h"

namespace re2 {
class RE2;
}

/// A UTF-8 copy of the characters that the first engine is shown, as the second engine reads them. Every line
/// separator becomes a line feed, the only one that the second engine knows, and every word character beyond ASCII
/// an underscore, the one word character that prose lacks.
class PrefilterText {
public:
    using Character = RegularExpression::Character;

    /// Copies the characters again unless they are those of the same generation.
    void Mirror(std::span<const Character> characters, uint64_t generation);

    const std::string& Bytes() const { return fBytes; }

    /// Characters beyond ASCII, and of them those above 65535.
    enum Kind : uint8_t { kWide, kAstral, kKinds };
    /// Whether one of the characters from `first` up to `last` is of that kind.
    bool Holds(Kind kind, int32_t first, int32_t last) const;
    int32_t ByteOf(int32_t index) const;
    /// The character that begins at the byte; at a byte within a character, one at or before it.
    int32_t IndexOf(int32_t byte) const;

private:
    std::optional<uint64_t> fGeneration;
    std::string fBytes;
    const std::vector<int32_t>& WideIndices() const { return fIndicesOfKind[kWide]; }

    /// The indices of the characters of each kind, in ascending order.
    std::array<std::vector<int32_t>, kKinds> fIndicesOfKind;
    /// For each character beyond ASCII, how many bytes more than one the characters before it take; the last is for
    /// the end.
    std::vector<int32_t> fExtraBytesBefore;
};

/// A second engine, which never backtracks, asked where the first engine's leftmost match may start. It answers only
/// for expressions that it reads exactly as the first does, or more loosely, so that every match of the first is one of
/// its own. It reads a class by asking the first engine about each ASCII character, and, once text beyond ASCII comes
/// up, about each character below 65536; text with characters above them, or for a pattern that folds case, text beyond
/// ASCII at all, is left to the first engine alone. Since the second engine knows only words of ASCII letters, it is
/// shown one stand-in for all other word characters, which the pattern too then names. The first engine then decides
/// the match and its groups at the start found, and a text in which the second proves that nothing matches is never
/// given to the first engine at all: there, nested repeats would take it exponential time.
class MatchPrefilter {
public:
    using Character = RegularExpression::Character;

    /// Nothing for an expression in the first engine's syntax that holds a construct without a counterpart, exact or
    /// looser.
    static std::unique_ptr<const MatchPrefilter> Make(WideStringView expression);
    MatchPrefilter(WideStringView expression, std::unique_ptr<re2::RE2> program, bool readsUnicodeAlike,
                   bool repeatsChoices, bool readsBeyondMatch = false);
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

    /// Whether a repeat holds choices of its own, another repeat or alternatives, with which the first engine may take
    /// exponential time.
    bool RepeatsChoices() const { return fRepeatsChoices; }

    /// The expression in the second engine's syntax, for tests.
    const std::string& GetTranslation() const;

private:
    /// The translation for text beyond ASCII; nil if there is none.
    const re2::RE2* GetWideProgram() const;

    WideString fExpression;
    std::unique_ptr<re2::RE2> fProgram;  ///< exact on ASCII text
    bool fReadsUnicodeAlike;
    bool fRepeatsChoices;
    /// Whether the translation takes in the character behind the match, which may be the one behind the subject.
    bool fReadsBeyondMatch;
    // Made on demand. An expression is used by one thread only.
    mutable std::optional<std::unique_ptr<re2::RE2>> fWideProgram;
};
