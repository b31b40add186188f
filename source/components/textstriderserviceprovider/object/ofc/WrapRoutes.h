#pragma once

#include "object/ofc/AttributeRoute.h"

/// A wrap setting that belongs to the frame's graphic when it has one.
class GraphicWrapRoute : public SettingRoute {
public:
    constexpr explicit GraphicWrapRoute(ClassID attribute) : SettingRoute(attribute, kTextWrap) {}

protected:
    ~GraphicWrapRoute() = default;

    UID FindHolder(const UIDRef& item) const override;
};

class WrapSideRoute final : public GraphicWrapRoute {
public:
    using GraphicWrapRoute::GraphicWrapRoute;
};

class ContourTypeRoute final : public GraphicWrapRoute {
public:
    using GraphicWrapRoute::GraphicWrapRoute;

    bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const override;
};

class InsideEdgesRoute final : public GraphicWrapRoute {
public:
    using GraphicWrapRoute::GraphicWrapRoute;
};

/// One side's distance from the text. That of the graphic or that of the frame may match; the graphic's is changed only
/// while the text follows its contour.
class WrapOffsetRoute final : public GraphicWrapRoute {
public:
    using GraphicWrapRoute::GraphicWrapRoute;

    bool Matches(const UIDRef& item, const ValueTest& test) const override;

private:
    UID FindHolder(const UIDRef& item) const override;
    AttributeValue Decode(const IItemSettings& settings) const override;
    AttributeBossList Encode(const AttributeValue& value) const override;
};
