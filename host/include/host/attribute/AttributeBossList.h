#pragma once

#include <memory>

#include "host/attribute/AttributeValue.h"
#include "host/core/DataInterfaces.h"
#include "host/core/InterfacePtr.h"

/// On every attribute boss: its value, whatever the kind. A new boss holds the zero value of its kind.
using IAttributeData = IData<AttributeValue, 0x231>;

/// Attributes in the order in which they were first applied, at most one of each class. The list holds plain values
/// and makes a boss only when asked for one.
///
///     list.Set(kTextAttrPointSizeBoss, 12.0);
///     if (const UID* swatch = list.Get<UID>(kTextAttrFillColorBoss)) ...
class AttributeBossList {
public:
    struct Entry {
        ClassID attribute;
        AttributeValue value;
    };

    AttributeBossList();
    AttributeBossList(std::initializer_list<Entry> entries);
    AttributeBossList(const AttributeBossList& other);
    AttributeBossList(AttributeBossList&& other) noexcept;
    AttributeBossList& operator=(const AttributeBossList& other);
    AttributeBossList& operator=(AttributeBossList&& other) noexcept;
    ~AttributeBossList();

    int32_t CountBosses() const { return static_cast<int32_t>(fEntries.size()); }
    bool IsEmpty() const { return fEntries.empty(); }
    ClassID GetClassN(int32_t index) const { return fEntries[index].attribute; }
    std::vector<ClassID> GetClasses() const;
    auto begin() const { return fEntries.begin(); }
    auto end() const { return fEntries.end(); }

    /// Nil when the list lacks the class.
    const AttributeValue* Find(ClassID attribute) const;
    bool Has(ClassID attribute) const { return Find(attribute) != nullptr; }
    template <class T>
    const T* Get(ClassID attribute) const {
        return std::get_if<T>(Find(attribute));
    }
    template <class T>
    T GetOr(ClassID attribute, T fallback) const {
        const T* value = Get<T>(attribute);
        return value ? *value : fallback;
    }
    /// The same classes with the same values, in any order.
    bool IsEqual(const AttributeBossList& other) const;

    void Set(ClassID attribute, AttributeValue value);
    void ApplyAttributes(const AttributeBossList& other);
    void ClearOverride(ClassID attribute);
    /// Removes every class that `other` holds.
    void ClearOverrides(const AttributeBossList& other);
    void ClearAllOverrides();

    /// A new boss with a copy of the value at `index`.
    InterfacePtr<IZQUnknown> QueryBossN(int32_t index) const;
    /// Copies the class and value of an attribute boss, given by any of its interfaces.
    void ApplyAttribute(const IZQUnknown* boss);

private:
    std::vector<Entry> fEntries;
};

using SharedAttributes = std::shared_ptr<const AttributeBossList>;
using IAttributeListData = IData<AttributeBossList, 0x21B>;
