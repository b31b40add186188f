/*
 * Starts and stops the host application around a test and turns leftover recorded assertions into
 * failures, so a test has to claim an expected one with ExpectAssertion before Stop runs.
 */
#include "support/EngineTest.h"

#include "TextStriderIDs.h"

void EngineTest::Restart(standin::Environment environment) {
    Stop();
    fApplication.emplace(*GetPlugIn(), kTextStriderPluginID, std::move(environment));
}

void EngineTest::Stop() {
    fWorkbench = {};
    fApplication.reset();
    // Read after the reset, so that assertions raised while the application shuts down count too;
    // the exchange empties the list, and none is reported twice.
    for (const standin::Assertion& assertion : std::exchange(Recorded().assertions, {})) {
        ADD_FAILURE_AT(assertion.file.c_str(), static_cast<int>(assertion.line)) << "Assertion: " << assertion.message;
    }
}

ZQString EngineTest::ErrorOf(const Json& request) {
    try {
        Do(request);
    } catch (const InputError& error) {
        return error.what();
    }
    return {};
}

void EngineTest::ExpectAssertion(std::string_view message) {
    const auto matches = [message](const standin::Assertion& assertion) { return assertion.message == message; };
    EXPECT_GT(std::erase_if(Recorded().assertions, matches), 0U) << "Not asserted: " << message;
}
