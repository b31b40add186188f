/*
 * Stores values in memory or restores them, depending on the constructor, so the same Xfer calls
 * must be made in the same order both times.
 */
#pragma once

#include <vector>

#include "host/core/IZQStream.h"

namespace standin {

class MemoryStream final : public IZQStream {
public:
    /// For writing.
    MemoryStream() = default;
    /// For reading.
    explicit MemoryStream(std::vector<uint8_t> bytes) : fBytes(std::move(bytes)), fReading(true) {}

    // These are all the bytes, including those already read.
    const std::vector<uint8_t>& GetBytes() const { return fBytes; }

    bool IsReading() const override { return fReading; }
    void XferBool(bool& value) override;
    void XferInt16(int16_t& value) override;
    void XferInt32(int32_t& value) override;
    void XferString(WideString& value) override;

private:
    template <class Integer>
    void XferLittleEndian(Integer& value);

    std::vector<uint8_t> fBytes;
    // Moves only while reading and never passes the end of fBytes.
    size_t fReadPosition = 0;
    bool fReading = false;
};

}  // namespace standin
