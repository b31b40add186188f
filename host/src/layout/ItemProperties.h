#pragma once

#include "host/attribute/AttributeBossList.h"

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

    /// The root style unless another was applied.
    UID GetObjectStyle() const;
    /// Keeps the overrides.
    void SetObjectStyle(UID style);

private:
    AttributeBossList fOverrides;
    UID fObjectStyle;
};

}  // namespace standin
