#pragma once

#include "host/core/InterfacePtr.h"

inline constexpr ClassID kHierarchyIteratorBoss{0x1611};

class ICallback {
public:
    virtual ~ICallback() = default;

    virtual void Visit(IZQUnknown* pageItem) = 0;
};

struct IterationOptions {
    bool skipHiddenLayers = false;
    bool skipLockedLayers = false;
};

/// Made with CreateObject from kHierarchyIteratorBoss.
class IHierarchyIterator : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x161C};

    /// Visits the groups and frames under `root`, and `root` itself if it is one: layer by layer from the bottom,
    /// bottom to top within a layer, an item before what it holds. Items anchored in text are not visited.
    virtual void Iterate(const UIDRef& root, ICallback& callback, IterationOptions options) const = 0;
};
