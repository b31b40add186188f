/*
 * Turns rows of characters and their escape sequences into a map for unescaping, then checks the
 * form of the sequences.
 */
#include "host/core/EscapeTable.h"

#include <algorithm>
#include <cstdlib>

#include "host/core/Assert.h"

namespace {

void CheckRows(const std::vector<EscapeTable::Row>& rows, char lead, char closing) {
    const auto isValid = [&](std::string_view sequence) {
        if (!Assert(!sequence.empty(), "!escapeSequence.empty()") || sequence.front() != lead) return false;
        // A closing character allows sequences of different lengths; without one, each must be as
        // long as the first. An empty table never gets here, since all_of then has nothing to
        // test.
        return closing ? sequence.back() == closing : sequence.size() == rows.front().sequence.size();
    };
    Assert(!rows.empty(), "size()");
    Assert(std::ranges::all_of(rows, isValid, &EscapeTable::Row::sequence), "IsValid()");
}

EscapeTable::UnescapeMap CreateUnescapeMap(const std::vector<EscapeTable::Row>& rows) {
    EscapeTable::UnescapeMap map;
    for (const auto& [character, sequence] : rows) {
        const bool isNew = map.emplace(WideString(sequence.begin(), sequence.end()), character).second;
        // Ends the process on a duplicate, as one sequence cannot stand for two characters.
        if (!Assert(isNew, "CreateUnescapeMap failed to insert unescape seq! Check for duplicates!")) std::abort();
    }
    return map;
}

}  // namespace

EscapeTable::EscapeTable(char lead, const std::vector<Row>& rows, char closing)
    : fLead(lead), fUnescapeMap(CreateUnescapeMap(rows)) {
    CheckRows(rows, lead, closing);
}
