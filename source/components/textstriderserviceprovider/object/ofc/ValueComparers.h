#pragma once

#include "object/ofc/AttributeRoute.h"
#include "object/ofc/OFCFactories.h"

// The comparers by type of value. A leaf adds nothing but its name; its route says where to look.

class RoutedComparer : public ObjectFCAttributeComparer {
public:
    explicit RoutedComparer(const AttributeRoute& route) : fRoute(route) {}

    bool Compare(const UIDRef& item) const final;

protected:
    const AttributeRoute& GetRoute() const { return fRoute; }
    /// Whether a value that was read from an item of `database` is the one sought.
    virtual bool Accepts(const AttributeValue& value, IDataBase* database) const = 0;

private:
    const AttributeRoute& fRoute;
};

/// For a value that refers to nothing. Reals and points match within kRealTolerance.
template <auto OFCValueRecord::*kField>
class PlainValueComparer : public RoutedComparer {
public:
    PlainValueComparer(const AttributeRoute& route, const OFCValueRecord& value)
        : RoutedComparer(route), fValue(value.*kField) {}

private:
    bool Accepts(const AttributeValue& value, IDataBase*) const final { return IsSameValue(value, fValue); }

    AttributeValue fValue;
};

using OFCZQRealComparer = PlainValueComparer<&OFCValueRecord::real>;
using OFCInt32Comparer = PlainValueComparer<&OFCValueRecord::integer>;
using OFCBooleanComparer = PlainValueComparer<&OFCValueRecord::flag>;
using OFCPointComparer = PlainValueComparer<&OFCValueRecord::point>;
using OFCZQStringComparer = PlainValueComparer<&OFCValueRecord::string>;

class OFCColorComparer : public RoutedComparer {
public:
    OFCColorComparer(const AttributeRoute& route, const OFCValueRecord& value)
        : RoutedComparer(route), fSwatch(value.reference) {}

private:
    bool Accepts(const AttributeValue& value, IDataBase* database) const final;

    UIDRef fSwatch;
};

/// Holds its swatch in the session's workspace.
class OFCGridColorComparer : public OFCColorComparer {
public:
    OFCGridColorComparer(const AttributeRoute& route, const OFCValueRecord& value);
};

/// Decides by the class alone, so that a search never imports a stroke style.
class OFCStrokeTypeComparer : public RoutedComparer {
public:
    OFCStrokeTypeComparer(const AttributeRoute& route, const OFCValueRecord& value)
        : RoutedComparer(route), fKind(value.classValue) {}

private:
    bool Accepts(const AttributeValue& value, IDataBase* database) const final;

    ClassID fKind;
};

/// Stops do not fit the value record: they are taken from the session's find format at each comparison.
class OFCOpacityStopsComparer : public RoutedComparer {
public:
    OFCOpacityStopsComparer(const AttributeRoute& route, const OFCValueRecord&) : RoutedComparer(route) {}

private:
    bool Accepts(const AttributeValue& value, IDataBase* database) const final;
};

class OFCZQRealRangeComparer : public RoutedComparer {
public:
    OFCZQRealRangeComparer(const AttributeRoute& route, ZQReal minimum, ZQReal maximum)
        : RoutedComparer(route), fMinimum(minimum), fMaximum(maximum) {}

private:
    bool Accepts(const AttributeValue& value, IDataBase* database) const final;

    ZQReal fMinimum;
    ZQReal fMaximum;
};
