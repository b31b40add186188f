#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace standin {

/// Adds (key, wording) pairs for StringUtils::Translate by being constructed, once, at start-up.
struct StringTable {
    StringTable(std::initializer_list<std::pair<std::string_view, std::string_view>> entries);
};

}  // namespace standin
