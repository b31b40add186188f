#pragma once

#include "Requests.h"
#include "core/Application.h"

/// A fresh application with the built module in it, and one document open.
class Session {
public:
    /// The text is divided evenly among the stories. The document has the character style "Strong".
    explicit Session(WideStringView text, size_t storyCount = 1);

    Json Do(const Json& request) { return RunRequest(fWorkbench, request); }
    /// Throws if nothing was changed, since the time would mean nothing.
    void ChangeAll();

private:
    standin::Application fApplication;
    Workbench fWorkbench;
};
