#pragma once

#include "host/script/IScript.h"
#include "host/xml/XMLElements.h"

/// The host's XML scripting utilities, on the utilities boss.
class IXMLScriptUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xBF1F};

    /// The element that an XML element's script object (on the element itself) stands for; the default reference for
    /// any other object.
    virtual XMLReference GetXMLReference(IScript* object) const = 0;
};
