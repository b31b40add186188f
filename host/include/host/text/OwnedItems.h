#pragma once

#include "host/core/InterfacePtr.h"
#include "host/text/RangeData.h"

// What a character of a story can own. Deleting the character deletes the item and its threads.
inline constexpr ClassID kFootnoteBoss{0x24F};       ///< on U+0004; IOwnedText
inline constexpr ClassID kEndnoteAnchorBoss{0x250};  ///< on U+0004: the reference to an endnote
inline constexpr ClassID kInlineAnchorBoss{0x262};   ///< on U+FFFC; IHierarchy, whose one child is the page item
inline constexpr ClassID kDeletedTextBoss{0xA40A};   ///< on U+FEFF: a tracked deletion
inline constexpr ClassID kNoteBoss{0xA429};          ///< on U+FEFF; IOwnedText
inline constexpr ClassID kTableBoss{0xB651};         ///< on U+0016; ITableModel, and IOwnedText for all its cells
inline constexpr ClassID kTextVariableBoss{0xCA64};  ///< on U+0018; ITextVariableInstance
inline constexpr ClassID kIndexMarkerBoss{0x13006};  ///< on U+FEFF
inline constexpr ClassID kHiddenTextBoss{0x20704};   ///< on U+FEFF: hidden conditional text; IOwnedText

/// The kind of a table cell's thread.
inline constexpr ClassID kTableCellBoss{0xB666};

struct OwnedItem {
    TextIndex at = kInvalidTextIndex;
    UID uid;
    ClassID kind;
};

/// On a story.
class IOwnedItemStrand : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x215};

    /// An item without UID when the character owns none.
    virtual OwnedItem GetOwnedItem(TextIndex position) const = 0;
    /// The items anchored in `range`, in text order; not those within their threads.
    virtual std::vector<OwnedItem> CollectOwnedItems(RangeData range) const = 0;
    /// Whether a footnote is anchored in the main thread. Cheap enough to ask for every frame of the story.
    virtual bool HasFootnotes() const = 0;
};

/// On every owned item.
class IOwnedItem : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x254};

    virtual UIDRef GetStory() const = 0;
    virtual TextIndex GetAnchorPosition() const = 0;
};

/// On an owned item that has threads.
class IOwnedText : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x271};

    /// Its threads, which lie side by side, with their closing U+000D.
    virtual RangeData GetTextRange() const = 0;
};
