#pragma once

#include "object/ofc/AttributeRoute.h"

/// The fill of the graphic that a frame holds. Content takes no gradient.
class ContentFillRoute final : public SettingRoute {
public:
    constexpr ContentFillRoute(ClassID /*attribute*/, ClassID fieldOfContent)
        : SettingRoute(fieldOfContent, kGraphicAttributes) {}

    bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const override;

private:
    UID FindHolder(const UIDRef& item) const override { return GetGraphicOf(item); }
};

/// Empty unless the graphic is of the format that `FileColors` belongs to.
template <class FileColors>
std::vector<UID> ColorsOf(const UIDRef& graphic) {
    const InterfacePtr<FileColors> colors(graphic);
    return colors ? colors->Get() : std::vector<UID>();
}

/// The colours that a placed file uses. Any of them may match, and none can be changed.
class LinkedFileRoute final : public AttributeRoute {
public:
    using ColorReader = std::vector<UID> (*)(const UIDRef& graphic);

    constexpr LinkedFileRoute(ClassID attribute, ColorReader readColors)
        : AttributeRoute(attribute), fReadColors(readColors) {}

    bool Matches(const UIDRef& item, const ValueTest& test) const override;
    bool Write(const UIDList& items, const AttributeValue&, UIDList& skipped) const override {
        return SkipAll(items, skipped);
    }

private:
    ColorReader fReadColors;
};

/// The colour of the QR code in a frame. A new colour means making the code again, which takes a known kind of content.
class QRCodeRoute final : public SettingRoute {
public:
    constexpr explicit QRCodeRoute(ClassID attribute) : SettingRoute(attribute, kQRCodeContent) {}

    bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const override;

private:
    UID FindHolder(const UIDRef& item) const override { return GetFirstChild(item); }
    bool CanBeMadeAgain(const UIDRef& item) const;
};
