/*
 * Merges the rows of the boss tables into one map of definitions by class, and answers lookups in
 * it. Tables fill it as they are constructed, and Boss reads it to create objects.
 */
#include "core/BossTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace standin {
namespace {

std::unordered_map<ClassID, BossDefinition>& Definitions() {
    // A static inside the function exists as soon as the first table needs it, whatever order the
    // files' globals are constructed in.
    static std::unordered_map<ClassID, BossDefinition> definitions;
    return definitions;
}

bool HasInterface(const BossDefinition& definition, ZQIID iid) {
    return std::ranges::any_of(definition.interfaces, [iid](const auto& entry) { return entry.iid == iid; });
}

}  // namespace

BossTable::BossTable(std::initializer_list<BossDefinition> definitions) {
    for (const BossDefinition& definition : definitions) AddBossDefinition(definition);
}

BossTable::BossTable(std::span<const ClassID> bosses, const std::vector<InterfaceDefinition>& interfaces) {
    for (const ClassID boss : bosses) AddBossDefinition({boss, interfaces});
}

void AddBossDefinition(const BossDefinition& definition) {
    // Creates an empty entry for a new class, so a row without interfaces still makes the class
    // known.
    BossDefinition& whole = Definitions()[definition.boss];
    whole.boss = definition.boss;
    for (const InterfaceDefinition& entry : definition.interfaces) {
        // Tested against the merged entry, so a repeat is caught within one row as well as between
        // tables.
        if (HasInterface(whole, entry.iid)) {
            std::fprintf(stderr, "Boss 0x%X has interface 0x%X twice\n", whole.boss.Get(), entry.iid.Get());
            std::abort();
        }
        whole.interfaces.push_back(entry);
    }
}

const BossDefinition* FindBossDefinition(ClassID boss) {
    const auto found = Definitions().find(boss);
    // The address stays valid as further classes are added, which Boss depends on because it keeps
    // a reference.
    return found == Definitions().end() ? nullptr : &found->second;
}

std::vector<const BossDefinition*> AllBossDefinitions() {
    std::vector<const BossDefinition*> all;
    for (const auto& [boss, definition] : Definitions()) all.push_back(&definition);
    std::ranges::sort(all, {}, &BossDefinition::boss);
    return all;
}

std::vector<ClassID> ClassesWithInterface(ZQIID iid) {
    std::vector<ClassID> classes;
    for (const auto& [boss, definition] : Definitions()) {
        if (HasInterface(definition, iid)) classes.push_back(boss);
    }
    // The map has no fixed order. Sorting makes the order in which providers and startup services
    // are created repeatable.
    std::ranges::sort(classes);
    return classes;
}

}  // namespace standin
