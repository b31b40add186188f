#pragma once

#include "host/text/ITableModel.h"

enum class SelectionKind { kNothing, kText, kPageItems, kTableCells };

// One boss for each kind of selection. A plug-in adds its concrete suites to these, and the suite that forwards to
// them to kSelectionManagerBoss.
inline constexpr ClassID kSelectionManagerBoss{0x16101};
inline constexpr ClassID kDefaultSelectionBoss{0x16102};
inline constexpr ClassID kTextSelectionBoss{0x16103};
inline constexpr ClassID kLayoutSelectionBoss{0x2C62};
inline constexpr ClassID kTableSelectionBoss{0x1055A};

/// On kTextSelectionBoss. The range follows the edits of its story.
class ITextTarget : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x17E};

    virtual UIDRef GetStory() const = 0;
    virtual RangeData GetRange() const = 0;
};

/// On kLayoutSelectionBoss.
class ILayoutTarget : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x17F};

    virtual UIDList GetItems() const = 0;
};

/// On kTableSelectionBoss.
class ITableTarget : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x180};

    virtual UIDRef GetTable() const = 0;
    virtual GridArea GetCells() const = 0;
};

/// The selection of one document. Suites are further interfaces of its boss. A selection whose story or items are gone
/// is no selection.
class ISelectionManager : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x19E};

    virtual UIDRef GetDocument() const = 0;
    virtual SelectionKind GetKind() const = 0;
    /// The boss of the present kind of selection, which carries its target and its concrete suites.
    virtual InterfacePtr<IZQUnknown> QueryConcreteSelection() const = 0;

    virtual void DeselectAll() = 0;
    virtual void SelectText(const UIDRef& story, RangeData range) = 0;
    virtual void SelectPageItems(const UIDList& items) = 0;
    virtual void SelectTableCells(const UIDRef& table, GridArea cells) = 0;
};

class ISelectionUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x16103};

    /// That of the front document; nil when none is open.
    virtual InterfacePtr<ISelectionManager> QueryActiveSelection() const = 0;
    virtual InterfacePtr<ISelectionManager> QuerySelectionOf(const UIDRef& document) const = 0;
};

/// On the text strider's boss: shows a hit to the user.
class IRangeSelection : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x4904};

    /// Selects the range and brings its document to the front.
    virtual void SelectRange(const UIDRef& story, TextIndex start, int32_t length) = 0;
};

/// A utility that only a host with windows offers.
class IRevealUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x8C1A};

    virtual void ScrollIntoView(const UIDRef& pageItem) = 0;
};
