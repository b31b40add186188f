#pragma once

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

    /// The former overrides of many items in one undo record. Set makes a record a change; a command that changes
    /// many items keeps their overrides here first and changes them through SetKept, so that a change-all makes one
    /// record rather than one an item, and asks the allocator for far fewer small blocks.
    class KeptOverrides final : public UndoRecord {
    public:
        explicit KeptOverrides(size_t items) { fKept.reserve(items); }

        void Keep(const InterfacePtr<ItemProperties>& store) { fKept.emplace_back(store, store->fOverrides); }
        bool IsEmpty() const { return fKept.empty(); }

        /// Each swaps the kept overrides with the present ones; in reverse, in case an item was kept twice.
        void Undo() override;
        void Redo() override;

    private:
        std::vector<std::pair<InterfacePtr<ItemProperties>, AttributeBossList>> fKept;
    };
    /// Like Set, for overrides kept in a KeptOverrides that is recorded, or while nothing is recorded.
    void SetKept(ClassID attribute, AttributeValue value) { fOverrides.Set(attribute, std::move(value)); }

    /// The root style unless another was applied.
    UID GetObjectStyle() const;
    /// Keeps the overrides.
    void SetObjectStyle(UID style);

private:
    AttributeBossList fOverrides;
    UID fObjectStyle;
};

}  // namespace standin
