#pragma once

#include <functional>

#include "host/command/ICommand.h"
#include "host/layout/ItemSettings.h"

/// The way from a page item to one of its attributes, for reading and for writing. Routes are constants, one for each
/// row of AttributeTable.def; comparers and changers add the value.
class AttributeRoute {
public:
    using ValueTest = std::function<bool(const AttributeValue&)>;

    constexpr explicit AttributeRoute(ClassID attribute) : fAttribute(attribute) {}

    ClassID GetAttribute() const { return fAttribute; }

    /// Whether the item has a value that passes. An item without the attribute has the empty value.
    virtual bool Matches(const UIDRef& item, const ValueTest& test) const = 0;
    /// False when nothing was applied. Appends the items that cannot take the value to `skipped`. What the value refers
    /// to lies in the items' database.
    virtual bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const = 0;

protected:
    ~AttributeRoute() = default;

private:
    ClassID fAttribute;
};

/// Reads and writes one field of a family of settings, with one command for all items. The steps can be overridden.
class SettingRoute : public AttributeRoute {
public:
    constexpr SettingRoute(ClassID attribute, SettingsFamily family) : AttributeRoute(attribute), fFamily(family) {}

    bool Matches(const UIDRef& item, const ValueTest& test) const override;
    bool Write(const UIDList& items, const AttributeValue& value, UIDList& skipped) const override;

protected:
    ~SettingRoute() = default;

    /// The object that may carry the item's settings.
    virtual UID FindHolder(const UIDRef& item) const { return item.GetUID(); }
    /// The attribute's value, from the fields of the settings.
    virtual AttributeValue Decode(const IItemSettings& settings) const;
    /// The fields that stand for the value. None for a value that means nothing; then every item is skipped.
    virtual AttributeBossList Encode(const AttributeValue& value) const;

    /// The settings of the item's holder, or nil.
    InterfacePtr<IItemSettings> QuerySettings(const UIDRef& item) const;
    /// Appends the items without a holder to `skipped`.
    UIDList FindHolders(const UIDList& items, UIDList& skipped) const;
    /// False without a holder or a field, and when the host refuses.
    bool Apply(const UIDList& holders, AttributeBossList fields) const;

private:
    SettingsFamily fFamily;
};

/// Processes the command; if it fails, it alone is rolled back.
bool Succeeds(ICommand* command);
/// Appends all items to `skipped`, and answers false, as a changer then does.
bool SkipAll(const UIDList& items, UIDList& skipped);
/// kInvalidUID for an item without children.
UID GetFirstChild(const UIDRef& item);
/// The graphic that a frame holds; kInvalidUID for a frame without one, and for a group or a frame of nested items,
/// whose first child is a page item of its own.
UID GetGraphicOf(const UIDRef& item);
