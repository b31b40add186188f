/*
 * Holds the four escape tables against the documentation and against the code that works on their
 * characters. The rows of a Markdown table are read into a map by escape letter, and each sequence
 * must be ticked in the column for its use. Further tests make sure that an unescaped character is
 * not taken for GREP syntax or lost from a change string, and that a sequence given twice ends the
 * process.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/core/EscapeTable.h"
#include "host/core/StringUtils.h"
#include "options/OptionStrings.h"
#include "search/GrepTokens.h"
#include "support/Paths.h"

namespace {

/// The columns of the first table of docs/escapes.md that a table's escapes are ticked in.
enum Column { kTextFindColumn = 3, kGrepFindColumn = 4, kChangeColumn = 5 };

struct TableUse {
    const char* name;
    const EscapeTable& table;
    Column column;
};

const TableUse kTables[] = {
    {"text find", StringUtils::kSearchableCtrlCharsTable, kTextFindColumn},
    {"GREP find", StringUtils::kSearchableGrepCtrlCharsTable, kGrepFindColumn},
    {"text change", StringUtils::kReplaceableCtrlCharsTable, kChangeColumn},
    {"GREP change", StringUtils::kReplaceableGrepCtrlCharsTable, kChangeColumn},
};

std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream stream(line);
    // A row starts with a bar, so cell 0 is the empty text before it and cell 1 is the first
    // visible one. The values of Column count in the same way.
    for (std::string cell; std::getline(stream, cell, '|');) cells.push_back(cell);
    return cells;
}

/// Letter by letter, the cells of the rows that list escapes after "^" or "~".
std::map<char, std::vector<std::string>> ReadDocumentedEscapes() {
    std::map<char, std::vector<std::string>> rows;
    std::ifstream file(SourcePath("docs/escapes.md"));
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with("| `")) continue;
        if (line.starts_with("| `$0`")) break;  // the change strings of GREP, which have another table
        const std::vector<std::string> cells = SplitCells(line);
        const std::string& letters = cells.at(1);
        // A cell may list several letters, each between backticks. The opening one, the letter and
        // the closing one take three characters, so the search goes on at + 3, behind the closing
        // one.
        for (size_t at = letters.find('`'); at != std::string::npos; at = letters.find('`', at + 3)) {
            rows[letters.at(at + 1)] = cells;
        }
    }
    return rows;
}

TEST(EscapeTablesTest, EveryEscapeIsDocumentedWhereItWorks) {
    const auto documented = ReadDocumentedEscapes();
    // A file that cannot be read gives an empty map, and this reports it once instead of for each
    // escape.
    ASSERT_FALSE(documented.empty());
    for (const auto& [name, table, column] : kTables) {
        for (const auto& [sequence, character] : table.GetUnescapeMap()) {
            // This has to stop the test on failure, because the letter is then read from the
            // second place.
            ASSERT_EQ(sequence.size(), 2U) << name;
            const char letter = static_cast<char>(sequence[1]);
            const auto row = documented.find(letter);
            ASSERT_NE(row, documented.end()) << name << " " << letter;
            EXPECT_NE(row->second.at(column).find("✓"), std::string::npos) << name << " " << letter;
        }
    }
}

TEST(EscapeTablesTest, NoEscapeYieldsSyntaxOrWhatAChangeStringLoses) {
    for (const auto& [sequence, character] : StringUtils::kSearchableGrepCtrlCharsTable.GetUnescapeMap()) {
        const WideString text(1, character);
        // Read as a pattern, the character must come back as one token holding itself.
        const std::vector<GrepToken> tokens = TokenizeGrepPattern(text);
        ASSERT_EQ(tokens.size(), 1U);
        EXPECT_EQ(tokens[0].character, character) << ToUTF8(sequence);
    }
    for (const EscapeTable* table :
         {&StringUtils::kReplaceableCtrlCharsTable, &StringUtils::kReplaceableGrepCtrlCharsTable}) {
        for (const auto& [sequence, character] : table->GetUnescapeMap()) {
            WideString text(1, character);
            // Works on the text in place, so a character that it removes would vanish from the
            // change string.
            FilterControlCharacters(text);
            EXPECT_EQ(text, WideString(1, character)) << ToUTF8(sequence);
            // Both signs introduce escapes, so a table that yielded one could form a new escape
            // with the text behind it.
            EXPECT_NE(character, U'^');
            EXPECT_NE(character, U'~');
        }
    }
}

TEST(EscapeTablesDeathTest, ATableWithASequenceTwiceEndsTheProcess) {
    // The statement runs in a child process, so the test program itself survives.
    EXPECT_DEATH(EscapeTable('^', {{U'a', "^a"}, {U'b', "^a"}}), "");
}

}  // namespace
