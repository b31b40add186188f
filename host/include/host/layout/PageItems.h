#pragma once

#include "host/core/InterfacePtr.h"

/// On spreads, page items and what they contain. A spread's or group's children lie bottom to top. A graphic frame's
/// child is its graphic, a text frame's child its text-frame object. An anchored item's parent is its inline anchor,
/// which has no parent.
class IHierarchy : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x2C04};

    virtual UID GetParentUID() const = 0;
    virtual const std::vector<UID>& GetChildren() const = 0;
    /// An anchored item lies on the layer and spread of the frame that shows its anchor.
    virtual UID GetLayerUID() const = 0;
    virtual UID GetSpreadUID() const = 0;
};

class ILayer : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x303};

    virtual const ZQString& GetName() const = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsVisible() const = 0;
};

/// Only master spreads have it.
class IMasterSpread : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x1402};
};

/// On a story, and on a text frame for its story. A locked story is searched but never changed.
class IItemLock : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x2C50};

    virtual bool IsLocked() const = 0;
};

/// On a page item.
class IPageItemLock : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x2C19};

    /// Whether it is locked, or a group that holds it.
    virtual bool IsPageItemLocked() const = 0;
};

enum class FrameContentKind : int32_t { kUnassigned, kEmptyGraphic, kGraphic, kNestedItem, kText, kFrameGrid };

/// On a frame; groups, lines of text and graphics have none.
class IFrameContent : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x16201};

    virtual FrameContentKind GetContentKind() const = 0;
};

/// On a text frame.
class ITextFrame : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xB301};

    virtual UID GetStoryUID() const = 0;
    /// The child that carries the frame's columns, insets and other options.
    virtual UID GetTextFrameObjectUID() const = 0;
};

class ITextModel;

/// On a text frame: whether its text runs along its path instead of filling its shape, and what of its story it shows.
/// A text path is a frame of its story's thread like any other.
class ITextPathFrame : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xCA12};

    virtual bool IsTextPath() const = 0;
    /// Brings the layout of the frame's document up to date before its text is read.
    virtual void PrepareText() const = 0;
    /// Nil while the frame shows no story.
    virtual InterfacePtr<ITextModel> QueryTextModel() const = 0;
    virtual TextIndex GetTextStart() const = 0;
    /// How many characters of the main thread it shows.
    virtual int32_t GetTextSpan() const = 0;
};

class IPageItemUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x2C5F};

    /// Whether the item itself is hidden, or a group that holds it. False for what is no page item.
    virtual bool IsHidden(const UIDRef& item) const = 0;
    /// Whether the item lies on a spread, directly or through groups and anchors that are not overset.
    virtual bool IsOnSpread(const UIDRef& item) const = 0;
    /// Whether it lies on a page of its spread and not on the pasteboard.
    virtual bool IsOnPage(const UIDRef& item) const = 0;
    virtual bool IsGroup(const UIDRef& item) const = 0;
};

class ITextFrameUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x2C70};

    /// Whether the frame's text is kept from being changed: the frame is hidden, or is anchored in a hidden frame.
    virtual bool IsFrameHidden(const UIDRef& frame) const = 0;
};
