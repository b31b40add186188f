#pragma once

#include "object/ofc/AttributeRoute.h"

/// A setting of a text frame's text-frame object.
class TextFrameObjectRoute : public SettingRoute {
public:
    using SettingRoute::SettingRoute;

protected:
    ~TextFrameObjectRoute() = default;

    UID FindHolder(const UIDRef& item) const final;
};

class FrameOptionRoute final : public TextFrameObjectRoute {
public:
    using TextFrameObjectRoute::TextFrameObjectRoute;
};

/// The attribute is a position in the locale's list of rules; the frame holds the rule.
class FirstBaselineRoute final : public TextFrameObjectRoute {
public:
    constexpr explicit FirstBaselineRoute(ClassID attribute) : TextFrameObjectRoute(attribute, kTextFrameOptions) {}

private:
    AttributeValue Decode(const IItemSettings& settings) const override;
    AttributeBossList Encode(const AttributeValue& value) const override;
};

/// A column setting. A width counts only under a switch, which is turned on with it.
class ColumnsRoute final : public TextFrameObjectRoute {
public:
    constexpr explicit ColumnsRoute(ClassID attribute, ClassID impliedSwitch = kInvalidClass)
        : TextFrameObjectRoute(attribute, kColumnOptions), fImpliedSwitch(impliedSwitch) {}

private:
    AttributeBossList Encode(const AttributeValue& value) const override;

    ClassID fImpliedSwitch;
};

/// The inset of one side, which the frame itself carries.
class InsetRoute final : public SettingRoute {
public:
    constexpr explicit InsetRoute(ClassID attribute) : SettingRoute(attribute, kTextInsets) {}

    bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const override;
};
