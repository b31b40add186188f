#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "Requests.h"
#include "core/Application.h"
#include "host/core/StringUtils.h"

/// The real module in the real host, started afresh for each test. A test fails on an assertion that it did not expect.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }
    ~EngineTest() override { Stop(); }

    /// Ends the session and starts another, for the next row of a table or in another environment.
    void Restart(standin::Environment environment = {});

    /// Runs a request as the command line does. An error answer is an InputError.
    Json Do(const Json& request) { return RunRequest(fWorkbench, request); }
    Json Do(const char* request) { return Do(ParseJson(request)); }
    /// The message of the error that the request is answered with; empty when there is none.
    ZQString ErrorOf(const Json& request);

    /// Expects that an assertion with this message has been raised, and forgets all such.
    static void ExpectAssertion(std::string_view message);

    static standin::Recorder& Recorded() { return standin::TheEnvironment().recorder; }
    static standin::Faults& Inject() { return standin::TheEnvironment().faults; }

    Workbench fWorkbench;

private:
    void Stop();

    std::optional<standin::Application> fApplication;
};
