#pragma once

#include <initializer_list>

#include "host/core/EscapeTable.h"

struct UnescapedString {
    WideString text;
    /// Whether a lead character stood where no sequence of the table could be read. It stays as it is.
    bool hasInvalidEscape = false;
};

UnescapedString UnescapeString(WideStringView text, const EscapeTable& table);

/// Whether "\\" is one character, whose second half escapes nothing, as in GREP strings.
enum class DoubledBackslash { kOrdinary, kPair };

/// Passes the text through the tables, one after the other. The first table's lead character, written behind a
/// backslash, stands for itself and is hidden from all of them.
WideString UnescapeUserString(WideStringView text, std::initializer_list<const EscapeTable*> tables,
                              DoubledBackslash doubled);
