#pragma once

#include <iosfwd>

#include "Json.h"
#include "Workbench.h"

/// Carries out one kind of request and gives the fields of its answer. It throws InputError, before it has changed
/// anything, for a request that it cannot carry out.
using RequestHandler = Json (*)(Workbench& workbench, const JsonView& request);

/// Makes handlers known under their `do` names by being constructed, once, at start-up.
struct RequestTable {
    RequestTable(std::initializer_list<std::pair<std::string_view, RequestHandler>> handlers);
};

/// Throws InputError.
Json RunRequest(Workbench& workbench, const Json& request);

/// Answers each line of `in` with a line of `out`.
void ServeRequests(std::istream& in, std::ostream& out);
