#pragma once

#include <unicode/uniset.h>

#include <optional>

#include "search/GrepSearch.h"
#include "search/GrepTokens.h"

/// Whether the token is "\p{...}", "\P{...}" or a one-letter "\pL".
bool IsPropertyEscape(const GrepToken& token);

/// Whether case is ignored where a token stands: kept throughout, or else ignored there or maybe not.
enum class GrepCase { kKept, kMayBeIgnored, kIgnored };

/// Follows the flag groups of a pattern token by token, so as to tell where "(?i)" holds.
class CaseScope {
public:
    explicit CaseScope(WideStringView pattern);

    /// To be asked for each token of the pattern in turn.
    GrepCase At(const GrepToken& token);

private:
    void OpenGroup(WideStringView rest);

    WideStringView fPattern;
    bool fMayIgnore;
    bool fIgnores = false;
    std::vector<bool> fOuter;  ///< what holds behind each group that is open
};

/// A property escape written so that the engine takes it as Perl does, in a class too: a general category by its short
/// or long name, a script (of the characters that are used in it), a block after "In", or any other property that is
/// named with or without a value, as in "\p{Script=Greek}" or "\p{Alphabetic}". Its characters are those that the
/// story's are folded to. Nothing when the name means nothing; the engine then says what is wrong with it.
/// Where case is ignored, the class holds every case of its members, and a property of one case stands for all
/// characters with case, as in Perl.
std::optional<WideString> WritePropertyClass(const GrepToken& token, GrepSensitivity sensitivity, GrepCase grepCase);

/// A code point as the engine reads it in a class, "\\x{…}".
WideString WriteCodePoint(UChar32 c);
/// The members as ranges of code points, for the inside of a bracketed class.
WideString WriteClassRanges(const icu::UnicodeSet& members);

/// Whether a flag group of the pattern turns case-insensitive matching on somewhere.
bool MayIgnoreCase(WideStringView pattern);
