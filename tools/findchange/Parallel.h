#pragma once

#include <cstddef>
#include <functional>

#include "host/core/Types.h"

/// How many parts a pass over `bytes` of a long text is worth splitting into: one a core, up to a few, each of a
/// few megabytes at least. A short text is one part, and is passed over on the calling thread alone.
size_t PartsFor(size_t bytes);

/// Runs `task(0)` to `task(count - 1)` at once, the first on the calling thread and each other on a thread of its
/// own, and returns when all have ended. The tasks must not throw.
void RunTogether(size_t count, const std::function<void(size_t)>& task);

/// Whether `holds` is true of some part of `text`, its parts looked at at once. The parts are cut anywhere, so
/// `holds` must look for single characters.
bool HoldsInSomePart(WideStringView text, const std::function<bool(WideStringView)>& holds);
