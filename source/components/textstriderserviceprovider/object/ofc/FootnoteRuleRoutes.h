#pragma once

#include "object/ofc/AttributeRoute.h"

/// A setting of the rules above footnotes. It belongs to the document: a text frame has it if its story holds a
/// footnote, and a change is made once, whatever the items are.
class FootnoteSettingRoute : public SettingRoute {
public:
    constexpr explicit FootnoteSettingRoute(ClassID attribute) : SettingRoute(attribute, kFootnoteOptions) {}

    bool Matches(const UIDRef& item, const ValueTest& test) const final;
    bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const final;

protected:
    ~FootnoteSettingRoute() = default;

    UID FindHolder(const UIDRef& item) const final;
};

class FootnoteRuleRoute final : public FootnoteSettingRoute {
public:
    using FootnoteSettingRoute::FootnoteSettingRoute;
};

/// Unlike other tints, a full one is always read as 100.
class FootnoteTintRoute final : public FootnoteSettingRoute {
public:
    using FootnoteSettingRoute::FootnoteSettingRoute;

private:
    AttributeValue Decode(const IItemSettings& settings) const override;
};
