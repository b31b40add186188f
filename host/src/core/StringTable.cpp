/*
 * Collects wordings from StringTable constructors and looks them up by key, answering with the key
 * itself where there is none.
 */
#include "core/StringTable.h"

#include <unordered_map>

#include "host/core/StringUtils.h"

namespace {

std::unordered_map<std::string_view, std::string_view>& Wordings() {
    static std::unordered_map<std::string_view, std::string_view> wordings;
    return wordings;
}

}  // namespace

standin::StringTable::StringTable(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    // An existing key keeps its first wording, and only views are stored.
    Wordings().insert(entries.begin(), entries.end());
}

ZQString StringUtils::Translate(std::string_view key) {
    const auto found = Wordings().find(key);
    return ZQString(found == Wordings().end() ? key : found->second);
}
