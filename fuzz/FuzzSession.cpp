#include "FuzzSession.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "TextStriderIDs.h"
#include "host/core/IPlugIn.h"

namespace {

/// Assertions guard the module's own contracts, and some guard values that a caller may pass on from its user, such
/// as a transliteration from kanji: each is shown once, for a person to judge, and the run goes on.
void ShowNewAssertions() {
    static std::set<std::string> seen;
    auto& assertions = standin::TheEnvironment().recorder.assertions;
    for (const standin::Assertion& assertion : assertions) {
        const std::string place = assertion.file + ":" + std::to_string(assertion.line);
        if (seen.insert(place).second)
            std::fprintf(stderr, "assertion at %s: %s\n", place.c_str(), assertion.message.c_str());
    }
    assertions.clear();
}

}  // namespace

FuzzSession::FuzzSession() {
    standin::Environment environment;
    environment.showAlerts = false;
    fApplication.emplace(*GetPlugIn(), kTextStriderPluginID, std::move(environment));
}

FuzzSession::~FuzzSession() {
    fWorkbench = {};
    fApplication.reset();
}

std::optional<Json> FuzzSession::Do(const Json& request) {
    fRequests.push_back(request);
    std::optional<Json> answer;
    try {
        answer = RunRequest(fWorkbench, request);
    } catch (const InputError&) {
    }
    ShowNewAssertions();
    return answer;
}

Json FuzzSession::Require(const Json& request) {
    std::optional<Json> answer = Do(request);
    Expect(answer.has_value(), "a request that cannot fail was refused");
    return *answer;
}

void FuzzSession::Expect(bool condition, const char* what) const {
    if (condition) return;
    std::fprintf(stderr, "%s, after:\n", what);
    for (const Json& request : fRequests) std::fprintf(stderr, "  %s\n", request.dump().c_str());
    std::abort();
}
