/*
 * Works out for every glyph which characters it stands for and which text and features produce it.
 * BuildReverseLookup starts from the character map, then applies the font's substitution rules
 * backwards in a few rounds, each building on the glyphs reached so far. Follow combines the ways
 * to a rule's input glyphs into a way to its output, and Offer keeps the list of each glyph short
 * and sorted by cost. All lists are indexed by the glyph's place in the file.
 */
#include "font/ReverseLookup.h"

#include <algorithm>

#include "font/Substitutions.h"

namespace standin {
namespace {

/// How many substitutions may follow one another, as in the tabular form of a lining figure.
constexpr int32_t kLongestChain = 3;
// These two limits keep the lists from growing out of hand, since each round combines the ways
// found in the rounds before.
constexpr size_t kMostSourcesOfGlyph = 16;
constexpr size_t kLongestSource = 16;

/// Shaping always applies these.
constexpr uint32_t kImplicitFeatures[] = {FeatureTag("ccmp"), FeatureTag("locl"), FeatureTag("rlig"),
                                          FeatureTag("rclt")};
/// It only gathers what other features offer, so it is the last resort.
constexpr uint32_t kAllAlternates = FeatureTag("aalt");

struct Way {
    GlyphSource source;
    bool isContextual = false;

    // Smaller is better, and the parts count in this order. A way that needs three features but no
    // context, (false, false, 3), beats a contextual one with a single feature, (true, false, 1).
    auto Cost() const {
        const bool isLastResort = std::ranges::count(source.features, kAllAlternates, &FontFeature::tag) > 0;
        return std::tuple(isContextual, isLastResort, source.features.size());
    }

    void AddFeature(FontFeature feature) {
        if (std::ranges::count(kImplicitFeatures, feature.tag) == 0 &&
            std::ranges::count(source.features, feature) == 0) {
            source.features.push_back(feature);
        }
    }

    // Joins the way to the next input glyph onto this one, so calls must follow the order of the
    // glyphs. One contextual part makes the whole way contextual.
    void Append(const Way& next) {
        source.text += next.source.text;
        for (const FontFeature feature : next.source.features) AddFeature(feature);
        isContextual |= next.isContextual;
    }
};

/// By glyph, the cheapest first.
using Ways = std::vector<std::vector<Way>>;

struct FeatureRule {
    uint32_t tag;
    Substitution rule;
};

/// Radicals, private-use characters and compatibility ideographs: a glyph that they share with another character is
/// nearly always meant as that one.
bool IsUnusual(UTF32TextChar c) {
    return (c >= U'\u2E80' && c <= U'\u2FDF') || (c >= U'\uE000' && c <= U'\uFAFF');
}

std::vector<FeatureRule> ListRules(hb_face_t* face, std::span<const uint32_t> features) {
    const HBBlob table(hb_face_reference_table(face, HB_OT_TAG_GSUB));
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(hb_blob_get_data(table.get(), &length));

    std::vector<FeatureRule> rules;
    for (const uint32_t tag : features) {
        // HarfBuzz expects a list of tags that ends with HB_TAG_NONE. Passing null for scripts and
        // languages takes in the lookups of all of them.
        const hb_tag_t only[] = {SwapTag(tag), HB_TAG_NONE};
        const HBSet lookups(hb_set_create());
        hb_ot_layout_collect_lookups(face, HB_OT_TAG_GSUB, nullptr, nullptr, only, lookups.get());
        for (const uint32_t lookup : ListMembers(lookups.get())) {
            for (Substitution& rule : ReadSubstitutions({bytes, length}, lookup))
                rules.push_back({tag, std::move(rule)});
        }
    }
    return rules;
}

// Keeps at most one way per text. With 16 ways present, a new one goes in at its rank and the
// dearest drops out; among equal costs the older way stays ahead.
void Offer(std::vector<Way>& known, Way way) {
    if (way.source.text.size() > kLongestSource) return;
    const auto same = std::ranges::find_if(known, [&](const Way& each) { return each.source.text == way.source.text; });
    if (same != known.end()) {
        if (same->Cost() <= way.Cost()) return;
        known.erase(same);
    }
    known.insert(std::ranges::upper_bound(known, way.Cost(), {}, &Way::Cost), std::move(way));
    if (known.size() > kMostSourcesOfGlyph) known.pop_back();
}

/// Every way to the rule's first glyph is taken, but only the cheapest to each further one.
void Follow(const FeatureRule& each, const Ways& before, Ways& after) {
    const Substitution& rule = each.rule;
    const auto isReached = [&](uint32_t glyph) { return glyph < before.size() && !before[glyph].empty(); };
    // A rule counts only if all its input glyphs can be reached already; a later round may succeed
    // where this one does not. The rule needs at least one input glyph, as the first is read
    // below.
    if (rule.to >= after.size() || !std::ranges::all_of(rule.from, isReached)) return;
    for (Way way : before[rule.from.front()]) {
        for (size_t n = 1; n < rule.from.size(); ++n) way.Append(before[rule.from[n]].front());
        // A rule that picks one of several alternates passes its number as the feature's value, so
        // the third alternate needs the value 3. Other rules just switch the feature on.
        way.AddFeature({each.tag, rule.alternate > 0 ? rule.alternate : kFeatureOn});
        way.isContextual |= rule.isContextual;
        Offer(after[rule.to], std::move(way));
    }
}

std::vector<GlyphOrigins> ReverseCharacterMap(hb_font_t* font) {
    hb_face_t* const face = hb_font_get_face(font);
    std::vector<GlyphOrigins> origins(hb_face_get_glyph_count(face));
    const HBSet mapped(hb_set_create());
    hb_face_collect_unicodes(face, mapped.get());
    for (const UTF32TextChar c : ListMembers(mapped.get())) {
        hb_codepoint_t glyph = 0;
        if (c < U' ' || !hb_font_get_nominal_glyph(font, c, &glyph) || glyph >= origins.size()) continue;
        GlyphCharacters& characters = origins[glyph].characters;
        // Characters arrive in ascending order, so plain is the lowest. If U+2F00 and U+4E00 share
        // a glyph, plain becomes U+2F00, a radical, and preferred then U+4E00.
        if (!characters.plain) characters.plain = c;
        if (IsUnusual(characters.Best()) && !IsUnusual(c)) characters.preferred = c;
    }
    return origins;
}

}  // namespace

std::vector<GlyphOrigins> BuildReverseLookup(hb_font_t* font, std::span<const uint32_t> features) {
    std::vector<GlyphOrigins> origins = ReverseCharacterMap(font);
    const std::vector<FeatureRule> rules = ListRules(hb_font_get_face(font), features);
    if (rules.empty()) return origins;

    Ways ways(origins.size());
    for (size_t glyph = 0; glyph < origins.size(); ++glyph) {
        // A glyph with a character of its own starts with a way that needs no features. The
        // others, such as many ligatures, start empty and can only be reached by rules.
        if (const UTF32TextChar c = origins[glyph].characters.Best()) ways[glyph].push_back({{WideString(1, c)}});
    }
    for (int32_t step = 0; step < kLongestChain; ++step) {
        // Rules read this copy and write to ways, so a round adds just one substitution to a
        // chain. The first round can reach a lining figure and the second its tabular form.
        const Ways before = ways;
        for (const FeatureRule& rule : rules) Follow(rule, before, ways);
    }
    for (size_t glyph = 0; glyph < origins.size(); ++glyph) {
        const WideString own(1, origins[glyph].characters.Best());
        for (Way& way : ways[glyph]) {
            // The glyph's own character is already in characters, so the way it started with is
            // left out. The rest stay in order, the cheapest first.
            if (way.source.text != own) origins[glyph].sources.push_back(std::move(way.source));
        }
    }
    return origins;
}

}  // namespace standin
