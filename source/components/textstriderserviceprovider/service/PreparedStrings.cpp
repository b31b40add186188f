/*
 * Turns the strings typed by the user into the ones that a search or change works with. A getter
 * reads one side of the options for one mode and passes the text through steps whose order
 * matters, since each step sees what the one before it produced. The plain find and change strings
 * feed a second pair of getters that also resolve embedded characters, while the GREP strings have
 * chains of their own.
 */
#include "service/PreparedStrings.h"

#include "IFindChangeOptions.h"
#include "host/core/Assert.h"
#include "host/core/StringUtils.h"
#include "host/text/TextChar.h"
#include "options/OptionStrings.h"
#include "search/GrepSearch.h"
#include "search/Unescape.h"

namespace {

// Used for the change string only: ^b becomes a carriage return there, while GetFindString knows
// just the searchable table.
const EscapeTable kTextBreakTable('^', {{kTextChar_CR, "^b"}});
const EscapeTable kGrepBreakTable('~', {{kTextChar_CR, "~b"}});
const EscapeTable kGrepBackslashTable(
    '\\', {{kTextChar_CR, "\\r"}, {kTextChar_LF, "\\n"}, {kTextChar_Tab, "\\t"}, {U' ', "\\s"}, {U'^', "\\^"}});

WideString TypedString(const IFindChangeOptions* options, IFindChangeOptions::Side side, FindChangeSearchMode mode) {
    return Assert(options, "pFindChangeOptions") ? options->GetString(side, mode) : WideString();
}

/// A quote that completes an escape is left to the table.
void WidenQuotes(WideString& text, UTF32TextChar lead) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && text[i - 1] == lead) continue;
        if (text[i] == U'\'') text[i] = kCode_AnySingleQuote;
        if (text[i] == U'"') text[i] = kCode_AnyDoubleQuote;
    }
}

}  // namespace

WideString GetFindString(const IFindChangeOptions* options) {
    const EscapeTable& table = StringUtils::kSearchableCtrlCharsTable;
    WideString text = TypedString(options, kFindSide, kTextSearchMode);
    // Has to come before the unescaping, or a straight quote that an escape yields would be taken
    // for a typed one and widened too.
    WidenQuotes(text, table.GetLead());
    return UnescapeUserString(text, {&table}, DoubledBackslash::kOrdinary);
}

WideString GetChangeString(const IFindChangeOptions* options) {
    return UnescapeUserString(TypedString(options, kChangeSide, kTextSearchMode),
                              {&StringUtils::kReplaceableCtrlCharsTable, &kTextBreakTable},
                              DoubledBackslash::kOrdinary);
}

WideString GetTextToFind(const IFindChangeOptions* options) {
    return StringUtils::ParseForEmbeddedCharacters(GetFindString(options));
}

WideString GetTextToInsert(const IFindChangeOptions* options) {
    WideString text = StringUtils::ParseForEmbeddedCharacters(GetChangeString(options));
    // Comes last, so that a control character spelled as an embedded character is caught like a
    // typed one.
    FilterControlCharacters(text);
    return text;
}

WideString GetGrepFindString(const IFindChangeOptions* options) {
    const WideString text = TypedString(options, kFindSide, kGrepSearchMode);
    return options ? PrepareGrepFindString(text, options->GetWidthSensitive(kGrepSearchMode)) : text;
}

WideString GetGrepChangeString(const IFindChangeOptions* options) {
    WideString text = TypedString(options, kChangeSide, kGrepSearchMode);
    ExpandHexEscapes(text);
    // After the hex escapes, so that characters spelled in hex are filtered too, but before the
    // tables, so that the carriage return from ~b or \r does not pass through the filter.
    FilterControlCharacters(text);
    return UnescapeUserString(text,
                              {&StringUtils::kReplaceableGrepCtrlCharsTable, &kGrepBackslashTable, &kGrepBreakTable},
                              DoubledBackslash::kPair);
}
