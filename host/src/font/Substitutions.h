#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace standin {

/// One rule of a font that turns glyphs, given by their places in the file, into one glyph.
struct Substitution {
    std::vector<uint32_t> from;
    uint32_t to = 0;
    int32_t alternate = 0;      ///< counted from 1, where the rule offers a choice
    bool isContextual = false;  ///< it applies only beside certain glyphs
};

/// The rules of one lookup of a GSUB table, with those of the lookups that it applies in context. HarfBuzz applies
/// such rules but does not list them. A damaged table gives fewer or useless rules, and does no harm.
std::vector<Substitution> ReadSubstitutions(std::span<const uint8_t> gsub, uint32_t lookupIndex);

}  // namespace standin
