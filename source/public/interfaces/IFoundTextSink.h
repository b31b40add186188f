#pragma once

#include <functional>

#include "host/core/DataInterfaces.h"
#include "host/text/RangeData.h"

/// Where a find that does not stop at its hits sends them.
struct FoundTextHandlers {
    std::function<void(const Quillara::TextRange&)> hit;
    /// A paragraph that the search could not get through; the walk waits behind it.
    std::function<void(const Quillara::TextRange&)> failure;
};

/// On the text client's boss. While it holds a hit handler, a find does not stop at a hit: it hands the hit over and
/// goes on to the end of the scope, through just the hits that one find after another would give.
using IFoundTextSink = IData<FoundTextHandlers, 0x8431>;
