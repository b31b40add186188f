/*
 * Answers yes-or-no questions about what a find/change request holds, so that callers need not
 * know how each option marks itself as unset: an empty string, kNoGlyph, kInvalidUID, or a null or
 * empty list. Most answers depend on the search mode, which is read from the options anew on each
 * call. Nothing is kept here between calls.
 */
#include "search/OptionPredicates.h"

#include "IFindChangeOptions.h"
#include "host/core/Assert.h"

namespace FindChangeStriderUtils {
namespace {

bool HasStyle(const IFindChangeOptions* options, FindChangeSide side, FormatStyleKind kind) {
    return options->GetStyle(side, kind, options->GetUIDAttrDB(), options->GetSearchMode(), WhenMissing::kDrop) !=
           kInvalidUID;
}

// Null and empty lists count alike, so a getter's result can be passed in unchecked.
bool HoldsAttributes(const AttributeBossList* list) {
    return list && !list->IsEmpty();
}

}  // namespace

bool HasFindString(IFindChangeOptions* options) {
    return !options->GetFindString(options->GetSearchMode()).empty();
}

bool HasFindGlyph(IFindChangeOptions* options) {
    return options->GetFindGlyphID() != kNoGlyph;
}

bool HasFindCharacterStyle(IFindChangeOptions* options) {
    return HasStyle(options, kFindSide, kCharStyleKind);
}

bool HasFindParagraphStyle(IFindChangeOptions* options) {
    return HasStyle(options, kFindSide, kParaStyleKind);
}

bool HasFindAttributes(IFindChangeOptions* options, IDataBase* database) {
    // The font group is tested first, so the attributes are not even fetched when one is in use.
    return !UsesFindFontGroup(options) &&
           HoldsAttributes(options->GetFindAttributes(database, options->GetSearchMode()));
}

bool UsesFindFontGroup(IFindChangeOptions* options) {
    return options->GetSearchMode() == kGlyphSearchMode && options->GetFindROSFlag();
}

bool HasChangeCharacterStyle(IFindChangeOptions* options) {
    return HasStyle(options, kChangeSide, kCharStyleKind);
}

bool HasChangeParagraphStyle(IFindChangeOptions* options) {
    return HasStyle(options, kChangeSide, kParaStyleKind);
}

bool HasChangeAttributes(IFindChangeOptions* options, IDataBase* database) {
    const FindChangeSearchMode mode = options->GetSearchMode();
    // Must stay ahead of the fetch below, which imports: with this flag set in glyph mode, nothing
    // is imported.
    if (mode == kGlyphSearchMode && options->GetChangeROSFlag()) return false;
    const AttributeBossList* change = options->GetChangeAttributes(database, mode, WhenMissing::kImport);
    if (!HoldsAttributes(change)) return false;
    if (mode != kGlyphSearchMode) return true;
    const AttributeBossList* find = options->GetFindAttributes(database, mode);
    // Reached in glyph mode only, with a non-empty change list: no find list gives true, an equal
    // one false.
    return !find || !change->IsEqual(*find);
}

bool HasChangeCaseOption(IFindChangeOptions* options) {
    return !options->GetChangeCaseOption(options->GetSearchMode()).empty();
}

bool HasChangeXMLTag(IFindChangeOptions* options) {
    return !options->GetChangeXMLTag(options->GetSearchMode()).empty();
}

bool CheckReplaceOptions(const IFindChangeOptions* options) {
    Assert(options, "ReplaceTextCmd::Do() - Fail to obtain a find change option interface");
    return false;
}

}  // namespace FindChangeStriderUtils
