#pragma once

#include "object/ofc/ValueChangers.h"
#include "object/ofc/ValueComparers.h"

// A transparency setting differs from another value of its type only in its route, which holds the code.
using OFCXPBaseAttrComparer = OFCZQRealComparer;
using OFCXPBaseAttrChanger = OFCZQRealChanger;
using OFCXPBooleanComparer = OFCBooleanComparer;
using OFCXPBooleanChanger = OFCBooleanChanger;
using OFCXPPointComparer = OFCPointComparer;
using OFCXPPointChanger = OFCPointChanger;
using OFCXPColorComparer = OFCColorComparer;
using OFCXPDSColorComparer = OFCColorComparer;

/// The Type column of AttributeTable.def: what a row's leaves derive from.
namespace leafbases {

template <class ComparerBase, class ChangerBase>
struct Bases {
    using Comparer = ComparerBase;
    using Changer = ChangerBase;
};

// clang-format off
using Real         = Bases<OFCZQRealComparer,       OFCZQRealChanger>;
using Int32        = Bases<OFCInt32Comparer,        OFCInt32Changer>;
using Boolean      = Bases<OFCBooleanComparer,      OFCBooleanChanger>;
using String       = Bases<OFCZQStringComparer,     OFCStringChanger>;
using Color        = Bases<OFCColorComparer,        OFCColorChanger>;
using GridColor    = Bases<OFCGridColorComparer,    OFCGridColorChanger>;
using StrokeType   = Bases<OFCStrokeTypeComparer,   OFCStrokeTypeChanger>;
using OpacityStops = Bases<OFCOpacityStopsComparer, OFCOpacityStopsChanger>;
using XPReal       = Bases<OFCXPBaseAttrComparer,   OFCXPBaseAttrChanger>;
using XPBoolean    = Bases<OFCXPBooleanComparer,    OFCXPBooleanChanger>;
using XPPoint      = Bases<OFCXPPointComparer,      OFCXPPointChanger>;
using XPColor      = Bases<OFCXPColorComparer,      OFCColorChanger>;
using XPDSColor    = Bases<OFCXPDSColorComparer,    OFCColorChanger>;
// clang-format on

}  // namespace leafbases
