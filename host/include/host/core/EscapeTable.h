#pragma once

#include <map>
#include <vector>

#include "host/core/Types.h"

/// Pairs special characters with the sequences that a user types for them. All sequences of a table begin with its lead
/// character, and either end with its closing character or are equally long. A table never changes once it is made, so
/// any thread may read it.
class EscapeTable {
public:
    struct Row {
        UTF32TextChar character;
        std::string sequence;
    };
    using UnescapeMap = std::map<WideString, UTF32TextChar, std::less<>>;

    /// A malformed row asserts. A sequence that occurs twice ends the process: tables are made at start-up.
    EscapeTable(char lead, const std::vector<Row>& rows, char closing = 0);

    UTF32TextChar GetLead() const { return fLead; }
    const UnescapeMap& GetUnescapeMap() const { return fUnescapeMap; }

private:
    UTF32TextChar fLead;
    UnescapeMap fUnescapeMap;
};

/// The escapes of docs/escapes.md. Their lead is "^" in text and "~" in GREP strings.
namespace StringUtils {

extern const EscapeTable kSearchableCtrlCharsTable;
extern const EscapeTable kSearchableGrepCtrlCharsTable;
extern const EscapeTable kReplaceableCtrlCharsTable;
extern const EscapeTable kReplaceableGrepCtrlCharsTable;

}  // namespace StringUtils
