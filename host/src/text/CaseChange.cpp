/*
 * Changes the case of a text in one pass, with a flag that carries from character to character
 * whether a capital is due.
 */
#include "text/CaseChange.h"

#include <unicode/uchar.h>

#include "host/core/StringUtils.h"

namespace standin {

WideString WithCase(WideString text, CaseMode mode) {
    constexpr WideStringView kSentenceEnds = U".?!\r\u3002\uFF01\uFF0E\uFF1F";
    bool capitalIsDue = mode == CaseMode::kTitle || mode == CaseMode::kSentence;
    for (UTF32TextChar& character : text) {
        const auto code = static_cast<UChar32>(character);
        const auto map = mode == CaseMode::kUpper ? u_toupper : capitalIsDue ? u_totitle : u_tolower;
        if (mode == CaseMode::kTitle) capitalIsDue = u_isUWhiteSpace(code);
        // In "a. b" the stop makes a capital due, and the space leaves it due for "b".
        if (mode == CaseMode::kSentence)
            capitalIsDue = capitalIsDue ? !u_isalpha(code) : Contains(kSentenceEnds, character);
        character = static_cast<UTF32TextChar>(map(code));
    }
    return text;
}

}  // namespace standin
