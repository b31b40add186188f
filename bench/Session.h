#pragma once

#include "Requests.h"
#include "core/Application.h"

/// How a text is divided. The last two cut it into passages of a few hundred characters.
enum class Layout { kOneStory, kShortStories, kFootnotes };

/// A fresh application with the built module in it, and one document open.
class Session {
public:
    /// The document has the character style "Strong".
    explicit Session(WideStringView text, Layout layout = Layout::kOneStory);
    /// With the document that the request "open" is given.
    explicit Session(const Json& document);

    Json Do(const Json& request) { return RunRequest(fWorkbench, request); }
    /// Throws if nothing was changed, since the time would mean nothing.
    void ChangeAll();

private:
    standin::Application fApplication;
    Workbench fWorkbench;
};
