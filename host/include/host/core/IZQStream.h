#pragma once

#include "host/core/Types.h"

/// Transfers values in either direction, so that one function both writes and reads a format. Reading past the end
/// gives zeros.
class IZQStream {
public:
    virtual ~IZQStream() = default;

    virtual bool IsReading() const = 0;
    virtual void XferBool(bool& value) = 0;
    virtual void XferInt16(int16_t& value) = 0;
    virtual void XferInt32(int32_t& value) = 0;
    virtual void XferString(WideString& value) = 0;
};
