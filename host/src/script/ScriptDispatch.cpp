/*
 * Keeps one program-wide table of which provider serves which property or method on which object
 * class. ScriptDispatchTable objects fill it as they are constructed; Find reads it to route a
 * request, and DescribeObject builds a cached list of a class's properties from the same rows.
 */
#include "host/script/ScriptDispatch.h"

#include <map>
#include <memory>
#include <tuple>

namespace {

using Key = std::tuple<ScriptElementKind, ScriptID, ScriptID>;  // kind, object class, element

struct Rows {
    std::map<Key, ScriptDispatchRow> byElement;
    /// Built when first asked for, and dropped when a row is added.
    std::map<ScriptID, std::unique_ptr<ScriptInfo::ObjectScriptElement>> descriptions;
    std::map<ScriptID, std::unique_ptr<ScriptInfo::ScriptElement>> elements;
};

Rows& TheRows() {
    // A local static exists from the first call on, so tables in different source files can
    // register during static initialisation in whatever order they run.
    static Rows rows;
    return rows;
}

}  // namespace

ScriptDispatchTable::ScriptDispatchTable(std::initializer_list<ScriptDispatchRow> rows) {
    Rows& table = TheRows();
    for (const ScriptDispatchRow& row : rows) {
        // The first row for a key wins, since try_emplace leaves an existing entry alone.
        for (const ScriptID objectClass : row.on)
            table.byElement.try_emplace({row.kind, objectClass, row.element}, row);
    }
    // Pointers that DescribeObject returned earlier end here, so they must not be kept past the
    // construction of another table.
    table.descriptions.clear();
}

const ScriptDispatchRow* ScriptDispatch::Find(ScriptElementKind kind, ScriptID objectClass, ScriptID element) {
    const auto& rows = TheRows().byElement;
    auto found = rows.find({kind, objectClass, element});
    // A row for the exact element takes precedence over the class's catch-all row.
    if (found == rows.end()) found = rows.find({kind, objectClass, kAnyScriptElement});
    return found == rows.end() ? nullptr : &found->second;
}

const ScriptInfo::ObjectScriptElement* ScriptDispatch::DescribeObject(ScriptID objectClass) {
    Rows& table = TheRows();
    auto& description = table.descriptions[objectClass];
    if (!description) {
        std::vector<ScriptInfo::PropertyEntry> properties;
        for (const auto& [key, row] : table.byElement) {
            const auto& [kind, rowClass, element] = key;
            if (kind != ScriptElementKind::kProperty || rowClass != objectClass || !element) continue;
            auto& named = table.elements[element];
            if (!named) named = std::make_unique<ScriptInfo::ScriptElement>(element, row.name);
            // A property whose row has an empty name is still listed, but with a null element.
            properties.push_back({element, *row.name ? named.get() : nullptr});
        }
        description = std::make_unique<ScriptInfo::ObjectScriptElement>(objectClass, objectClass.ToString(),
                                                                        std::move(properties));
    }
    return description.get();
}
