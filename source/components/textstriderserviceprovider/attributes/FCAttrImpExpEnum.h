#pragma once

#include "attributes/FCValueCodec.h"

inline constexpr char kMissingEnumData[] = "iidData";

/// The codec of an attribute that holds one value of an enumeration, as its whole number in "value". Any number is
/// taken, whether it names a member or not, and text that is not a number reads as 0: an element with "value" always
/// imports.
template <class AttrInterface, class Enum>
class FCAttrImpExpEnum final : public FCValueCodec<AttrInterface, WholeNumberText<Enum, false>, kMissingEnumData> {
public:
    using FCValueCodec<AttrInterface, WholeNumberText<Enum, false>, kMissingEnumData>::FCValueCodec;
};
