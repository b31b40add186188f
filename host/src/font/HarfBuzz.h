#pragma once

#include <hb-ot.h>
#include <hb.h>

#include <memory>

#include "host/font/IZQFont.h"

namespace standin {

template <auto kDestroy>
struct Destroyer {
    template <class T>
    void operator()(T* object) const {
        kDestroy(object);
    }
};

/// Owns an object of a C library.
template <class T, auto kDestroy>
using Owned = std::unique_ptr<T, Destroyer<kDestroy>>;

using HBBlob = Owned<hb_blob_t, hb_blob_destroy>;
using HBBuffer = Owned<hb_buffer_t, hb_buffer_destroy>;
using HBFace = Owned<hb_face_t, hb_face_destroy>;
using HBFont = Owned<hb_font_t, hb_font_destroy>;
using HBSet = Owned<hb_set_t, hb_set_destroy>;

/// Between the tags of HarfBuzz and those of FontFeature, either way.
constexpr uint32_t SwapTag(uint32_t tag) {
    return __builtin_bswap32(tag);
}

inline std::vector<uint32_t> ListMembers(const hb_set_t* set) {
    std::vector<uint32_t> members;
    for (hb_codepoint_t member = HB_SET_VALUE_INVALID; hb_set_next(set, &member);) members.push_back(member);
    return members;
}

}  // namespace standin
