#pragma once

#include "object/ofc/AttributeRoute.h"
#include "object/ofc/OFCFactories.h"

// The changers by type of value. A leaf adds nothing but its name; its route says where to write.

class RoutedChanger : public ObjectFCAttributeChanger {
public:
    explicit RoutedChanger(const AttributeRoute& route) : fRoute(route) {}

    bool Change(const UIDList& items, UIDList* skipped) const final;

protected:
    const AttributeRoute& GetRoute() const { return fRoute; }
    /// The value to give to items of `database`. Empty when there is none; then every item is skipped.
    virtual AttributeValue GetValueFor(IDataBase* database) const = 0;

private:
    const AttributeRoute& fRoute;
};

/// For a value that refers to nothing. It is written as it is, without a range check.
template <auto OFCValueRecord::*kField>
class PlainValueChanger : public RoutedChanger {
public:
    PlainValueChanger(const AttributeRoute& route, const OFCValueRecord& value)
        : RoutedChanger(route), fValue(value.*kField) {}

private:
    AttributeValue GetValueFor(IDataBase*) const final { return fValue; }

    AttributeValue fValue;
};

using OFCZQRealChanger = PlainValueChanger<&OFCValueRecord::real>;
using OFCInt32Changer = PlainValueChanger<&OFCValueRecord::integer>;
using OFCBooleanChanger = PlainValueChanger<&OFCValueRecord::flag>;
using OFCPointChanger = PlainValueChanger<&OFCValueRecord::point>;
using OFCStringChanger = PlainValueChanger<&OFCValueRecord::string>;

class OFCColorChanger : public RoutedChanger {
public:
    OFCColorChanger(const AttributeRoute& route, const OFCValueRecord& value)
        : RoutedChanger(route), fSwatch(value.reference) {}

private:
    AttributeValue GetValueFor(IDataBase* database) const final;

    UIDRef fSwatch;
};

/// Holds its swatch in the session's workspace.
class OFCGridColorChanger : public OFCColorChanger {
public:
    OFCGridColorChanger(const AttributeRoute& route, const OFCValueRecord& value);
};

class OFCStrokeTypeChanger : public RoutedChanger {
public:
    OFCStrokeTypeChanger(const AttributeRoute& route, const OFCValueRecord& value)
        : RoutedChanger(route), fKind(value.classValue), fStyle(value.reference) {}

    /// The custom style's copy in `target`, made the first time; kInvalidUID without one.
    UID GetTargetUID(IDataBase* target) const;

private:
    AttributeValue GetValueFor(IDataBase* database) const final;

    ClassID fKind;
    UIDRef fStyle;
};

/// Stops do not fit the value record: they are taken from the session's change format at each change.
class OFCOpacityStopsChanger : public RoutedChanger {
public:
    OFCOpacityStopsChanger(const AttributeRoute& route, const OFCValueRecord&) : RoutedChanger(route) {}

private:
    AttributeValue GetValueFor(IDataBase* database) const final;
};
