#pragma once

#include "object/ofc/AttributeRoute.h"

/// The alternative or actual text of the export options, each of which has a command of its own.
class CustomTextRoute final : public SettingRoute {
public:
    constexpr CustomTextRoute(ClassID attribute, ClassID command)
        : SettingRoute(attribute, kExportOptions), fCommand(command) {}

    bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const override;

private:
    ClassID fCommand;
};

/// A metadata property, "prefix:name". A text without a colon is a name with an empty prefix.
class MetadataRoute final : public SettingRoute {
public:
    constexpr explicit MetadataRoute(ClassID attribute) : SettingRoute(attribute, kExportOptions) {}

private:
    AttributeValue Decode(const IItemSettings& settings) const override;
    AttributeBossList Encode(const AttributeValue& value) const override;
};
