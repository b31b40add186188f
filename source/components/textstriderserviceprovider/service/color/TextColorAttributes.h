/*
 * Tables of the attribute classes that can carry a colour, split by where they are stored: on a
 * table, on a cell or on text. The text strider's colour client queues these pairs and searches a
 * piece of text for one pair after the other. The order of a list therefore decides the order of
 * hits within a piece, ahead of their position in the text. Adding a pair makes that attribute
 * both findable and, unless it belongs to a list marker, changeable.
 */
#pragma once

#include "TextStriderIDs.h"
#include "host/attribute/TextAttributeIDs.h"

/// A colour attribute and its tint. For bullets and numbers, `color` names their character style instead, and `partner`
/// says whether its fill or its stroke is meant.
struct ColorAttributePair {
    // The key under which the swatch is looked up and set. For a list marker the value found under
    // it is a style's UID, not a swatch.
    ClassID color;
    // For a list marker this only tells fill from stroke, and is not itself looked up in the text.
    // It is also the class reported for such a hit.
    ClassID partner;

    // Decides how both members are to be read, so it has to be asked before `color` is taken for a
    // swatch or `partner` for a tint.
    constexpr bool IsOfListMarker() const {
        return color == kTextAttrBulletCharStyleBoss || color == kTextAttrNumberingCharStyleBoss;
    }
};

// Each list is in the order in which hits are reported.

inline constexpr ColorAttributePair kTableColorPairs[] = {
    {kTableAttrFirstRowsFillColorBoss, kTableAttrFirstRowsFillTintBoss},
    {kTableAttrNextRowsFillColorBoss, kTableAttrNextRowsFillTintBoss},
    {kTableAttrFirstColumnsFillColorBoss, kTableAttrFirstColumnsFillTintBoss},
    {kTableAttrNextColumnsFillColorBoss, kTableAttrNextColumnsFillTintBoss},
    {kTableAttrLeftBorderColorBoss, kTableAttrLeftBorderTintBoss},
    {kTableAttrLeftBorderGapColorBoss, kTableAttrLeftBorderGapTintBoss},
    {kTableAttrTopBorderColorBoss, kTableAttrTopBorderTintBoss},
    {kTableAttrTopBorderGapColorBoss, kTableAttrTopBorderGapTintBoss},
    {kTableAttrRowStrokeColorBoss, kTableAttrRowStrokeTintBoss},
    {kTableAttrRowStrokeGapColorBoss, kTableAttrRowStrokeGapTintBoss},
    {kTableAttrColumnStrokeColorBoss, kTableAttrColumnStrokeTintBoss},
    {kTableAttrFirstRowsStrokeColorBoss, kTableAttrFirstRowsStrokeTintBoss},
    {kTableAttrFirstRowsStrokeGapColorBoss, kTableAttrFirstRowsStrokeGapTintBoss},
    {kTableAttrNextRowsStrokeColorBoss, kTableAttrNextRowsStrokeTintBoss},
    {kTableAttrNextRowsStrokeGapColorBoss, kTableAttrNextRowsStrokeGapTintBoss},
    {kTableAttrFirstColumnsStrokeColorBoss, kTableAttrFirstColumnsStrokeTintBoss},
    {kTableAttrFirstColumnsStrokeGapColorBoss, kTableAttrFirstColumnsStrokeGapTintBoss},
    {kTableAttrNextColumnsStrokeColorBoss, kTableAttrNextColumnsStrokeTintBoss},
    {kTableAttrNextColumnsStrokeGapColorBoss, kTableAttrNextColumnsStrokeGapTintBoss},
    {kTableAttrRightBorderColorBoss, kTableAttrRightBorderTintBoss},
    {kTableAttrRightBorderGapColorBoss, kTableAttrRightBorderGapTintBoss},
    {kTableAttrBottomBorderColorBoss, kTableAttrBottomBorderTintBoss},
    {kTableAttrBottomBorderGapColorBoss, kTableAttrBottomBorderGapTintBoss},
};

// Searched at the start of each cell, after the table's own pairs if the cell is the one that
// brings those in.
inline constexpr ColorAttributePair kCellColorPairs[] = {
    {kCellAttrFillColorBoss, kCellAttrFillTintBoss},
    {kCellAttrLeftStrokeColorBoss, kCellAttrLeftStrokeTintBoss},
    {kCellAttrLeftStrokeGapColorBoss, kCellAttrLeftStrokeGapTintBoss},
    {kCellAttrTopStrokeColorBoss, kCellAttrTopStrokeTintBoss},
    {kCellAttrTopStrokeGapColorBoss, kCellAttrTopStrokeGapTintBoss},
    {kCellAttrRightStrokeColorBoss, kCellAttrRightStrokeTintBoss},
    {kCellAttrRightStrokeGapColorBoss, kCellAttrRightStrokeGapTintBoss},
    {kCellAttrBottomStrokeColorBoss, kCellAttrBottomStrokeTintBoss},
    {kCellAttrBottomStrokeGapColorBoss, kCellAttrBottomStrokeGapTintBoss},
    {kCellAttrDiagonalColorBoss, kCellAttrDiagonalTintBoss},
    {kCellAttrDiagonalGapColorBoss, kCellAttrDiagonalGapTintBoss},
};

// The bullet and numbering styles appear twice, once for fill and once for stroke, so `color`
// alone does not identify a pair. If a bullet's style has the wanted colour as both fill and
// stroke, the first pair gives one hit and the ninth another, with the hits of the pairs between
// them in between.
inline constexpr ColorAttributePair kTextColorPairs[] = {
    {kTextAttrBulletCharStyleBoss, kBulletsFillColorAttrBoss},
    {kTextAttrNumberingCharStyleBoss, kNumberingFillColorAttrBoss},
    {kTextAttrShadingColorBoss, kTextAttrShadingTintBoss},
    {kTextAttrRuleAboveColorBoss, kTextAttrRuleAboveTintBoss},
    {kTextAttrRuleBelowColorBoss, kTextAttrRuleBelowTintBoss},
    {kTextAttrFillColorBoss, kTextAttrFillTintBoss},
    {kTextAttrRubyFillColorBoss, kTextAttrRubyFillTintBoss},
    {kTextAttrKentenFillColorBoss, kTextAttrKentenFillTintBoss},
    {kTextAttrBulletCharStyleBoss, kBulletsStrokeColorAttrBoss},
    {kTextAttrNumberingCharStyleBoss, kNumberingStrokeColorAttrBoss},
    {kTextAttrBorderColorBoss, kTextAttrBorderTintBoss},
    {kTextAttrBorderGapColorBoss, kTextAttrBorderGapTintBoss},
    {kTextAttrRuleAboveGapColorBoss, kTextAttrRuleAboveGapTintBoss},
    {kTextAttrRuleBelowGapColorBoss, kTextAttrRuleBelowGapTintBoss},
    {kTextAttrUnderlineColorBoss, kTextAttrUnderlineTintBoss},
    {kTextAttrUnderlineGapColorBoss, kTextAttrUnderlineGapTintBoss},
    {kTextAttrStrikethroughColorBoss, kTextAttrStrikethroughTintBoss},
    {kTextAttrStrikethroughGapColorBoss, kTextAttrStrikethroughGapTintBoss},
    {kTextAttrStrokeColorBoss, kTextAttrStrokeTintBoss},
    {kTextAttrRubyStrokeColorBoss, kTextAttrRubyStrokeTintBoss},
    {kTextAttrKentenStrokeColorBoss, kTextAttrKentenStrokeTintBoss},
};
