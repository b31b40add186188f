#pragma once

#include <source_location>
#include <string_view>

/// Reports a broken expectation with its file and line. Execution goes on.
void AssertFailed(std::string_view message, std::source_location where = std::source_location::current());

/// Reports `message` unless `condition` holds, and answers whether it did:
///
///     if (!Assert(scope, "Don't have a scope.")) return kInvalidTextIndex;
template <class Condition>
bool Assert(const Condition& condition, std::string_view message,
            std::source_location where = std::source_location::current()) {
    if (condition) return true;
    AssertFailed(message, where);
    return false;
}
