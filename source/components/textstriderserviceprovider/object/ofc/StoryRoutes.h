#pragma once

#include "object/ofc/AttributeRoute.h"

/// A setting of the story that a text frame shows. The story of a frame is searched but, when it is locked, never
/// changed: its frames count as skipped.
class StorySettingRoute : public SettingRoute {
public:
    constexpr explicit StorySettingRoute(ClassID attribute) : SettingRoute(attribute, kStorySettings) {}

    bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const override;

protected:
    ~StorySettingRoute() = default;

    UID FindHolder(const UIDRef& item) const final;
};

class StoryRoute final : public StorySettingRoute {
public:
    using StorySettingRoute::StorySettingRoute;
};

/// A switch that is given as a number. Only 1 turns it on, and only 0 and 1 are found.
class StorySwitchRoute final : public StorySettingRoute {
public:
    using StorySettingRoute::StorySettingRoute;

private:
    AttributeValue Decode(const IItemSettings& settings) const override;
    AttributeBossList Encode(const AttributeValue& value) const override;
};

/// The name of a grid that the document has; empty for a story without one. Giving a grid turns the frame grid on.
class NamedGridRoute final : public StorySettingRoute {
public:
    using StorySettingRoute::StorySettingRoute;

    bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const override;

private:
    AttributeBossList Encode(const AttributeValue& value) const override;
};
