#pragma once

#include "IStriderScopeFactoryUtils.h"

/// `ranges` without the text of the frames that the options leave out, with all that is anchored there; and, if they
/// leave out footnotes, without those anchored in `ranges`. Overset text stays, and so does the order.
RangeList RemoveExcludedText(const UIDRef& story, const RangeList& ranges, const StriderScopeOptions& options);
