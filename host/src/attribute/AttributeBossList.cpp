#include "host/attribute/AttributeBossList.h"

#include <algorithm>

#include "host/core/ObjectModel.h"

bool IsSameValue(const AttributeValue& a, const AttributeValue& b) {
    const ZQReal* realA = std::get_if<ZQReal>(&a);
    const ZQReal* realB = std::get_if<ZQReal>(&b);
    return realA && realB ? IsSameReal(*realA, *realB) : a == b;
}

// Out of line, so that the many files that use lists do not each compile the variant's copying.
AttributeBossList::AttributeBossList() = default;
AttributeBossList::AttributeBossList(const AttributeBossList& other) = default;
AttributeBossList::AttributeBossList(AttributeBossList&& other) noexcept = default;
AttributeBossList& AttributeBossList::operator=(const AttributeBossList& other) = default;
AttributeBossList& AttributeBossList::operator=(AttributeBossList&& other) noexcept = default;
AttributeBossList::~AttributeBossList() = default;

AttributeBossList::AttributeBossList(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.attribute, entry.value);
}

std::vector<ClassID> AttributeBossList::GetClasses() const {
    std::vector<ClassID> classes(fEntries.size());
    std::ranges::transform(fEntries, classes.begin(), &Entry::attribute);
    return classes;
}

const AttributeValue* AttributeBossList::Find(ClassID attribute) const {
    const auto found = std::ranges::find(fEntries, attribute, &Entry::attribute);
    return found == fEntries.end() ? nullptr : &found->value;
}

bool AttributeBossList::IsEqual(const AttributeBossList& other) const {
    return fEntries.size() == other.fEntries.size() && std::ranges::all_of(fEntries, [&other](const Entry& entry) {
               const AttributeValue* value = other.Find(entry.attribute);
               return value && IsSameValue(*value, entry.value);
           });
}

void AttributeBossList::Set(ClassID attribute, AttributeValue value) {
    const auto found = std::ranges::find(fEntries, attribute, &Entry::attribute);
    if (found == fEntries.end()) {
        fEntries.push_back({attribute, std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void AttributeBossList::ApplyAttributes(const AttributeBossList& other) {
    for (const Entry& entry : other) Set(entry.attribute, entry.value);
}

void AttributeBossList::ClearOverride(ClassID attribute) {
    std::erase_if(fEntries, [attribute](const Entry& entry) { return entry.attribute == attribute; });
}

void AttributeBossList::ClearOverrides(const AttributeBossList& other) {
    for (const ClassID attribute : other.GetClasses()) ClearOverride(attribute);
}

void AttributeBossList::ClearAllOverrides() {
    fEntries.clear();
}

InterfacePtr<IZQUnknown> AttributeBossList::QueryBossN(int32_t index) const {
    InterfacePtr<IZQUnknown> boss = CreateBoss(fEntries[index].attribute);
    if (const InterfacePtr<IAttributeData> data{boss}) data->Set(fEntries[index].value);
    return boss;
}

void AttributeBossList::ApplyAttribute(const IZQUnknown* boss) {
    if (const InterfacePtr<IAttributeData> data{boss}) Set(GetClass(boss), data->Get());
}
