#pragma once

#include <vector>

#include "host/database/UIDRef.h"

/// What the command line remembers from one request to the next.
struct Workbench {
    /// By number. A closed document keeps its place.
    std::vector<UIDRef> documents;
    /// Whether the next object or colour request starts a new search.
    bool restartSearch = true;
};

/// Makes the next search of any kind a new one.
void EndWalks(Workbench& workbench);
