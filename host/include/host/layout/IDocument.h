#pragma once

#include "host/attribute/Resources.h"
#include "host/command/ICommand.h"

inline constexpr ClassID kDocumentBoss{0xE01};

/// The root of a document's database. The same boss carries ISubject, IStoryList, ISpreadList and IMasterSpreadList.
class IDocument : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xE02};

    virtual UIDRef GetDocWorkspace() const = 0;
    /// What the user knows the document by, such as the name of the file that it was opened from; empty for one that
    /// has no name yet.
    virtual const ZQString& GetName() const = 0;
    virtual void SetName(const ZQString& name) = 0;
    /// Brings the visibility and lock state of layers up to date, before they are read for many frames.
    virtual void PrepareLayout() = 0;
};

/// Sent on the document's subject with the protocol IDocument::kIID, before it closes. The changer is a command whose
/// item list holds the document.
inline constexpr MessageID kCloseDocumentMsg{0xE03};

/// Sent on the document's subject with the protocol IStoryList::kIID, before a story goes. The changer is the story.
inline constexpr MessageID kDeleteStoryMsg{0x201};

class IStoryList : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x238};

    virtual const std::vector<UID>& GetStories() const = 0;
    /// In constant time; -1 for a story that is not listed.
    virtual int32_t GetStoryIndex(UID story) const = 0;
};

class ISpreadList : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x501};

    virtual const std::vector<UID>& GetSpreads() const = 0;
};

/// An ISpreadList of the master spreads.
inline constexpr ZQIID IID_IMASTERSPREADLIST{0x1401};

/// On the session: the open documents, in the order in which they were opened.
class IDocumentList : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xE04};

    virtual const std::vector<UIDRef>& GetDocuments() const = 0;
    /// kInvalidUIDRef when none is open.
    virtual UIDRef GetFrontDocument() const = 0;
    virtual void BringToFront(const UIDRef& document) = 0;
};
