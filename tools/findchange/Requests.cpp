/*
 * Turns lines of JSON into calls of handlers and writes the answers as lines of JSON. Handlers are
 * registered in one shared map at start-up, and RunRequest picks one by the `do` field. A single
 * Workbench lasts as long as the stream, so its state carries over from one request to the next.
 */
#include "Requests.h"

#include <chrono>
#include <istream>
#include <map>
#include <ostream>

#include "core/Environment.h"

namespace {

// Built on first use, so tables in other source files can register during start-up in whatever
// order their constructors run.
std::map<std::string_view, RequestHandler>& Handlers() {
    static std::map<std::string_view, RequestHandler> handlers;
    return handlers;
}

Json AnswerLine(Workbench& workbench, std::string_view line) {
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> start;
    Json answer;
    try {
        const Json request = ParseJson(line);
        start = Clock::now();
        answer = RunRequest(workbench, request);
    } catch (const InputError& error) {
        answer = {{"error", error.what()}};
    }
    answer["seconds"] = start ? std::chrono::duration<double>(Clock::now() - *start).count() : 0.0;
    // Taking the list out empties the recorder, so an assertion is reported once and not again
    // with the next request.
    for (const standin::Assertion& assertion : std::exchange(standin::TheEnvironment().recorder.assertions, {})) {
        answer["assertions"].push_back(assertion.message);
    }
    return answer;
}

}  // namespace

RequestTable::RequestTable(std::initializer_list<std::pair<std::string_view, RequestHandler>> handlers) {
    Handlers().insert(handlers.begin(), handlers.end());
}

Json RunRequest(Workbench& workbench, const Json& request) {
    const JsonView view(request);
    const JsonView name = view.Required("do");
    const auto handler = Handlers().find(name.AsString());
    if (handler == Handlers().end()) name.Fail("unknown request \"" + name.AsString() + "\"");
    return handler->second(workbench, view);
}

void ServeRequests(std::istream& in, std::ostream& out) {
    Workbench workbench;
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // An error may quote bytes of the line that are not UTF-8.
        out << AnswerLine(workbench, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}
