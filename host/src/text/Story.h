#pragma once

#include <unordered_map>

#include "host/database/IDataBase.h"
#include "text/FocusRegistry.h"
#include "text/ItemIndex.h"
#include "text/OverridePool.h"
#include "text/TextStore.h"

namespace standin {

/// The state of a story, which the interfaces of its boss share. Only a StoryEditor changes text, formats and items.
struct Story final : CZQUnknown<IZQUnknown> {
    static constexpr ZQIID kIID{0x2F0};

    struct Frame {
        UID item;
        PointID end;
    };

    using CZQUnknown::CZQUnknown;

    /// Between a style and its number in the run tables.
    UID StyleOf(StyleStrand strand, RunTable::Value number) const { return number ? UID(number) : RootStyle(strand); }
    RunTable::Value NumberOf(StyleStrand strand, UID style) const {
        return style == RootStyle(strand) ? 0 : style.Get();
    }
    UID RootStyle(StyleStrand strand) const {
        return strand == StyleStrand::kCharacter ? rootCharacterStyle : rootParagraphStyle;
    }

    void AdvanceRevision() {
        static uint64_t latest = 0;
        revision = ++latest;
    }

    UIDRef ref;
    UID rootCharacterStyle;
    UID rootParagraphStyle;
    bool isLocked = false;
    bool isEndnoteStory = false;
    uint64_t revision = 0;

    TextStore store;
    OverridePool overrides;
    ItemIndex items{store.Points()};
    FocusRegistry foci;
    std::vector<Frame> frames;
    std::unordered_map<UID, int32_t> frameIndices;
};

/// The base of the implementations on a story's boss.
template <class Interface>
class StoryPart : public CZQUnknown<Interface> {
public:
    explicit StoryPart(IZQUnknown* boss) : CZQUnknown<Interface>(boss), fStory(*InterfacePtr<Story>(boss)) {}

protected:
    Story& fStory;
};

}  // namespace standin
