#pragma once

#include <functional>

#include "host/core/DataInterfaces.h"
#include "host/text/RangeData.h"

/// On the text client's boss. While it holds a function, a find does not stop at a hit: it hands the hit over and goes
/// on to the end of the scope, through just the hits that one find after another would give.
using IFoundTextSink = IData<std::function<void(const Quillara::TextRange&)>, 0x8431>;
