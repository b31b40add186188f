#pragma once

#include <string>

#include "host/core/Types.h"

/// What a program that serves as a reference found in a text, and how long it took.
struct ReferenceRun {
    size_t hits = 0;
    double seconds = 0;
};

/// Perl replaces every match of the pattern in each paragraph of the text, paragraph ends being line feeds; the time
/// is that of compiling the pattern and substituting, without starting perl or reading the text.
ReferenceRun RunPerl(const std::string& pattern, WideStringView text);

/// `grep -oP` prints every match of the pattern in the text, paragraph ends being line feeds; the time is the
/// processor time of the whole command.
ReferenceRun RunGrep(const std::string& pattern, WideStringView text);
