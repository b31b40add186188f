#pragma once

#include "host/core/DataInterfaces.h"

/// On a document: which files its graphics were placed from.
class ILinkManager : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x8C41};

    /// Objects with an ILinkResource. Empty for an embedded graphic and for anything else.
    virtual std::vector<UID> GetLinkResources(UID graphic) const = 0;
};

/// The name of a linked file.
using ILinkResource = IData<ZQString, 0x8C3D>;

// On a placed graphic of that format: the swatches that its file uses.
using IImageFileColors = IData<std::vector<UID>, 0x1707>;
using IPDFFileColors = IData<std::vector<UID>, 0x2503>;
using IEPSFileColors = IData<std::vector<UID>, 0x6604>;
