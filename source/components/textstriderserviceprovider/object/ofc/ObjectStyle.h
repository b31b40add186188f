#pragma once

#include "object/ofc/ObjectFCAttribute.h"

/// Within the style's own database the UID decides, in any other the name.
class OFCObjectStyleComparer final : public ObjectFCAttributeComparer {
public:
    explicit OFCObjectStyleComparer(const UIDRef& style) : fStyle(style) {}

    bool Compare(const UIDRef& item) const override;

private:
    UIDRef fStyle;
};

/// Applies the change object style that the session's options hold, which they bring into the items' document.
class OFCObjectStyleChanger final : public ObjectFCAttributeChanger {
public:
    bool Change(const UIDList& items, UIDList* skipped) const override;
};
