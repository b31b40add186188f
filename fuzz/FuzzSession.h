#pragma once

#include <optional>
#include <vector>

#include "Requests.h"
#include "core/Application.h"

/// The real module in the real host, started afresh for each input so that no input depends on the one before.
class FuzzSession {
public:
    FuzzSession();
    ~FuzzSession();
    FuzzSession(const FuzzSession&) = delete;
    FuzzSession& operator=(const FuzzSession&) = delete;

    /// Runs a request as the command line does; nothing when it is answered with an error.
    std::optional<Json> Do(const Json& request);
    /// Runs a request that must succeed.
    Json Require(const Json& request);
    /// Stops the run, showing the requests that led here, when `condition` is false.
    void Expect(bool condition, const char* what) const;

private:
    std::optional<standin::Application> fApplication;
    Workbench fWorkbench;
    std::vector<Json> fRequests;
};
