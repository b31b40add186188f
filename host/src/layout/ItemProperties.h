#pragma once

#include <optional>

#include "host/attribute/AttributeBossList.h"
#include "host/command/UndoLog.h"

namespace standin {

/// On every page item, graphic and text-frame object: the attributes that were set on it, and its object style. Any
/// other boss may be given one. Changes are undoable.
class ItemProperties final : public CZQUnknown<IZQUnknown> {
public:
    static constexpr ZQIID kIID{0x6E80};

    using CZQUnknown::CZQUnknown;

    const AttributeBossList& GetOverrides() const { return fOverrides; }
    /// The override, else what the object style sets, else the catalogue's default.
    AttributeValue Get(ClassID attribute) const;
    /// `T` must be the alternative that the catalogue gives for the attribute.
    template <class T>
    T GetAs(ClassID attribute) const {
        return std::get<T>(Get(attribute));
    }
    void Set(ClassID attribute, AttributeValue value);
    void ClearOverrides(const AttributeBossList& attributes);

    /// The former values of the fields that a command sets on many items, in one undo record. Set makes a record a
    /// change; a command that changes many items sets their fields through a KeptOverrides instead, so that a
    /// change-all makes one record rather than one an item, and copies no item's other overrides.
    class KeptOverrides final : public UndoRecord {
    public:
        explicit KeptOverrides(size_t fields) { fKept.reserve(fields); }

        /// Sets the override and keeps what it replaces.
        void Set(const InterfacePtr<ItemProperties>& store, ClassID field, AttributeValue value);
        bool IsEmpty() const { return fKept.empty(); }

        /// Each swaps the kept value with the present one; in reverse, in case a field was set twice.
        void Undo() override;
        void Redo() override;

    private:
        struct Field {
            InterfacePtr<ItemProperties> store;
            ClassID field;
            std::optional<AttributeValue> value;  ///< none for a field without an override
        };

        static void Swap(Field& kept);

        std::vector<Field> fKept;
    };

    /// The root style unless another was applied.
    UID GetObjectStyle() const;
    /// Keeps the overrides.
    void SetObjectStyle(UID style);

private:
    AttributeBossList fOverrides;
    UID fObjectStyle;
};

}  // namespace standin
