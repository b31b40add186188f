#pragma once

#include <list>
#include <span>

#include "host/text/ITextFocus.h"
#include "text/TextStore.h"

namespace standin {

/// The foci of one story, for telling them of its edits. Their ranges are points, which move by themselves.
class FocusRegistry {
public:
    /// A focus that watches its text, and its range before an edit.
    struct Watch {
        InterfacePtr<CTextFocus> focus;
        RangeData range;
    };

    void Add(FocusLink& link);
    void Remove(FocusLink& link);

    /// Calls BeforeChange of the foci that have not had it since view state was last recorded afresh.
    void AnnounceEdit();
    std::vector<Watch> BeginWatching() const;
    /// Calls TextChanged of the foci in whose range one of the steps changed text.
    static void EndWatching(const std::vector<Watch>& watches, std::span<const Journal::Step> steps);

private:
    std::list<FocusLink*> fFoci;  // those still to be told of edits come first
    std::vector<FocusLink*> fWatchers;
};

}  // namespace standin
