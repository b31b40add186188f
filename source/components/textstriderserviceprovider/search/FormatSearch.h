#pragma once

#include <functional>

#include "IFindChangeUtils.h"

/// The format searches of IFindChangeUtils. An empty range is its own hit when the text next to it has the format.
namespace FindChangeStriderUtils {

std::optional<RangeData> SearchForCharacterStyle(const ITextModel* model, UID style, RangeData range,
                                                 ScanDirection direction);
std::optional<RangeData> SearchForParagraphStyle(const ITextModel* model, UID style, RangeData range,
                                                 ScanDirection direction);
/// Font families whose names differ only in white space are the same, and so are all the names of a plain face. In a
/// Japanese locale, ruby attributes are found only where ruby is on.
std::optional<RangeData> SearchForAttributes(const ITextModel* model, const AttributeBossList& attributes,
                                             RangeData range, ScanDirection direction);

/// The first (backward: last) run of unchanging `attributes` whose values pass the test. A caller that is asked for
/// hit after hit puts a RunMemo in front of it.
std::optional<RangeData> FindAttributeRun(const ITextModel* model, std::span<const ClassID> attributes, RangeData range,
                                          ScanDirection direction,
                                          const std::function<bool(const AttributeBossList&)>& isWanted);

/// Whether a font style's name is one of the many for the plain face.
bool StyleNameTest(std::string_view styleName);

}  // namespace FindChangeStriderUtils
