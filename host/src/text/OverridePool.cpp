/*
 * Gives equal lists of overrides one number, so that formats can be stored and compared as
 * integers. Intern finds or adds a list and at once works out the numbers of its bound and
 * inherited parts; Merge combines two numbers and remembers the result.
 */
#include "text/OverridePool.h"

#include <cmath>

#include "host/attribute/AttributeCatalogue.h"
#include "host/attribute/TextAttributeIDs.h"

namespace standin {
namespace {

constexpr ClassID kBoundAttributes[] = {kTextAttrBreakKindBoss, kTextAttrPageNumberBoss, kTextAttrSpecialGlyphBoss};

/// Tells apart the kinds of value of which a story may hold many.
size_t HashValue(const AttributeValue& value) {
    constexpr ZQReal kStepsPerUnit = 4096;  // far coarser than the tolerance within which reals are equal
    if (const auto* real = std::get_if<ZQReal>(&value)) return std::hash<ZQReal>()(std::round(*real * kStepsPerUnit));
    if (const auto* number = std::get_if<int32_t>(&value)) return static_cast<size_t>(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    if (const auto* uid = std::get_if<UID>(&value)) return uid->Get();
    if (const auto* text = std::get_if<ZQString>(&value)) return std::hash<ZQString>()(*text);
    if (const auto* glyph = std::get_if<GlyphValue>(&value)) return static_cast<size_t>(glyph->glyphID);
    return 0;
}

/// The same for any order of the entries.
size_t HashList(const AttributeBossList& list) {
    size_t hash = 0;
    for (const auto& [attribute, value] : list) {
        const size_t weight = attribute.Get();
        // A sum does not depend on the order of its terms. The 1 makes an attribute count even
        // when its value hashes to 0.
        hash += weight * weight * (HashValue(value) + 1);
    }
    return hash;
}

}  // namespace

// Entry 0 is the empty list, so Get(kNone) works like any other.
OverridePool::OverridePool() : fEntries(1) {}

OverridePool::ID OverridePool::Intern(const AttributeBossList& list) {
    if (list.IsEmpty()) return kNone;
    const size_t hash = HashList(list);
    for (auto [candidate, last] = fByHash.equal_range(hash); candidate != last; ++candidate) {
        // Different lists may share a hash, so only a full comparison decides.
        if (Get(candidate->second).IsEqual(list)) return candidate->second;
    }
    const auto id = static_cast<ID>(fEntries.size());
    fByHash.emplace(hash, id);
    // The nested calls of Intern below add entries too; a deque leaves this reference valid when
    // it grows at the end.
    Entry& entry = fEntries.emplace_back(Entry{list, kNone, id});

    AttributeBossList inherited = list;
    for (const ClassID attribute : kBoundAttributes) inherited.ClearOverride(attribute);
    // The entry starts as wholly inherited. A wholly bound list swaps its two parts, and a mixed
    // one interns each part as a list of its own, which splits no further.
    if (inherited.IsEmpty()) {
        std::swap(entry.boundPart, entry.inheritedPart);
    } else if (inherited.CountBosses() < list.CountBosses()) {
        AttributeBossList bound = list;
        bound.ClearOverrides(inherited);
        entry.boundPart = Intern(bound);
        entry.inheritedPart = Intern(inherited);
    }
    return id;
}

OverridePool::ID OverridePool::Merge(ID base, ID added) {
    if (base == kNone || added == kNone) return base == kNone ? added : base;
    // Both numbers fit one key, the base in the upper 32 bits. Intern does not touch fMerged, so
    // `known` stays valid.
    const auto [known, isNew] = fMerged.try_emplace(uint64_t{base} << 32 | added);
    if (isNew) {
        AttributeBossList merged = Get(base);
        merged.ApplyAttributes(Get(added));
        known->second = Intern(merged);
    }
    return known->second;
}

OverridesByStrand::OverridesByStrand(const AttributeBossList& list) {
    for (const auto& [attribute, value] : list) {
        (AttributeCatalogue::IsParagraphAttribute(attribute) ? paragraph : character).Set(attribute, value);
    }
}

}  // namespace standin
