/*
 * Replaces escape sequences by the characters that a table gives for them. UnescapeUserString
 * first sets aside what a backslash protects, and passes each piece between through
 * UnescapeString, one table after another in the order given.
 */
#include "search/Unescape.h"

#include "host/core/Assert.h"

UnescapedString UnescapeString(WideStringView text, const EscapeTable& table) {
    const EscapeTable::UnescapeMap& map = table.GetUnescapeMap();
    if (!Assert(!map.empty(), "!searchMap.empty()")) return {WideString(text)};
    // The first key's length is used for all lookups, so the keys of a table must be equally long.
    // A lead without a row, as when the text ends within a sequence, is copied alone and flagged.
    const size_t sequenceLength = map.begin()->first.size();

    UnescapedString result;
    while (!text.empty()) {
        const bool isLead = text.front() == table.GetLead();
        const auto row = isLead ? map.find(text.substr(0, sequenceLength)) : map.end();
        const bool isSequence = row != map.end() && !row->first.empty();
        result.text += isSequence ? row->second : text.front();
        result.hasInvalidEscape |= isLead && !isSequence;
        text.remove_prefix(isSequence ? row->first.size() : 1);
    }
    return result;
}

WideString UnescapeUserString(WideStringView text, std::initializer_list<const EscapeTable*> tables,
                              DoubledBackslash doubled) {
    const UTF32TextChar lead = (*tables.begin())->GetLead();
    WideString result;
    WideString piece;
    const auto endPiece = [&] {
        for (const EscapeTable* table : tables) piece = UnescapeString(piece, *table).text;
        result += piece;
        piece.clear();
    };

    for (size_t i = 0; i < text.size(); ++i) {
        const UTF32TextChar escaped = text[i] == U'\\' && i + 1 < text.size() ? text[i + 1] : 0;
        // If the lead is ^, a backslash before it ends the piece and the ^ goes straight into the
        // result, where no table sees it. Under kPair a doubled backslash stays doubled.
        if (escaped == lead || (escaped == U'\\' && doubled == DoubledBackslash::kPair)) {
            endPiece();
            if (escaped != lead) result += U'\\';
            result += text[++i];
        } else {
            piece += text[i];
        }
    }
    endPiece();
    return result;
}
