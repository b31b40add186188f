/*
 * Moves values to or from a byte vector, lowest byte first, with each Xfer method serving both
 * directions.
 */
#include "core/MemoryStream.h"

#include <algorithm>

namespace standin {

template <class Integer>
void MemoryStream::XferLittleEndian(Integer& value) {
    // Bytes missing at the end count as 0: if only 0x34 is left, an int16_t reads as 0x0034.
    uint32_t bits = fReading ? 0 : static_cast<uint32_t>(value);
    for (size_t shift = 0; shift < 8 * sizeof(Integer); shift += 8) {
        if (!fReading) {
            fBytes.push_back(static_cast<uint8_t>(bits >> shift));
        } else if (fReadPosition < fBytes.size()) {
            bits |= uint32_t{fBytes[fReadPosition++]} << shift;
        }
    }
    value = static_cast<Integer>(bits);
}

void MemoryStream::XferBool(bool& value) {
    int16_t number = value ? 1 : 0;
    XferLittleEndian(number);
    value = number != 0;
}

void MemoryStream::XferInt16(int16_t& value) {
    XferLittleEndian(value);
}

void MemoryStream::XferInt32(int32_t& value) {
    XferLittleEndian(value);
}

void MemoryStream::XferString(WideString& value) {
    auto length = static_cast<uint32_t>(value.size());
    XferLittleEndian(length);
    // Limits a damaged length to the whole characters left: 1000 with 10 bytes remaining gives 2.
    if (fReading) value.resize(std::min<size_t>(length, (fBytes.size() - fReadPosition) / sizeof(UTF32TextChar)));
    for (UTF32TextChar& character : value) XferLittleEndian(character);
}

}  // namespace standin
