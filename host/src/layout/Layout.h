#pragma once

#include "host/layout/IDocument.h"
#include "host/layout/PageItems.h"
#include "host/text/IFrameList.h"

// Making documents and what lies on their spreads. A layout is built before its document is opened and keeps its shape
// from then on, so only deleting a story or an anchor is undoable.

namespace standin {

inline constexpr ClassID kLayerBoss{0x301};
inline constexpr ClassID kSpreadBoss{0x501};
inline constexpr ClassID kMasterSpreadBoss{0x1401};

// Page items.
inline constexpr ClassID kGroupBoss{0x401};
inline constexpr ClassID kFrameBoss{0x6201};  ///< a graphic frame or an unassigned one
inline constexpr ClassID kTextFrameBoss{0x6202};

// What frames contain.
inline constexpr ClassID kTextFrameObjectBoss{0x263};
inline constexpr ClassID kImageBoss{0x1703};
inline constexpr ClassID kPDFBoss{0x2502};
inline constexpr ClassID kEPSBoss{0x6602};
inline constexpr ClassID kQRCodeBoss{0x6603};

inline constexpr ClassID kPageItemBosses[] = {kGroupBoss, kFrameBoss, kTextFrameBoss};
inline constexpr ClassID kGraphicBosses[] = {kImageBoss, kPDFBoss, kEPSBoss, kQRCodeBoss};

/// A document in a database of its own, with a workspace and one layer. It is not among the open ones yet.
UIDRef CreateDocument();
/// Adds it to the open documents, in front.
void OpenDocument(const UIDRef& document);
/// Tells the document's observers, then closes its database. Also discards a document that was never opened.
void CloseDocument(UIDRef document);

/// Appends a story of the document's database to its story list.
void AddStory(const UIDRef& story);
/// Tells the document's observers, then removes the story and its frames.
void DeleteStory(const UIDRef& story);

inline constexpr std::string_view kDefaultLayerName = "Layer 1";

/// Sets the state of the layer of that name, which is added on top of the others if it is new.
UID DefineLayer(IDataBase* database, std::string_view name, bool visible, bool locked);
/// kInvalidUID when there is none.
UID FindLayer(IDataBase* database, std::string_view name);
/// Bottom to top; the first is the default layer.
const std::vector<UID>& GetLayers(IDataBase* database);

/// Appends a kSpreadBoss or kMasterSpreadBoss.
UIDRef CreateSpread(IDataBase* database, ClassID boss);

/// An item's own state, whatever holds it.
struct ItemState {
    UID layer;  ///< counts for an item directly on a spread; none means the default layer
    bool locked = false;
    bool hidden = false;
    bool onPasteboard = false;
};

// Each puts a new object on top of the children of `parent`: a spread, a group, a frame or an inline anchor.
UIDRef CreateGroup(const UIDRef& parent, const ItemState& state);
/// A graphic frame counts as empty until it is given a child.
UIDRef CreateGraphicFrame(const UIDRef& parent, const ItemState& state);
UIDRef CreateUnassignedFrame(const UIDRef& parent, const ItemState& state);
/// With its text-frame object. It shows nothing until ThreadFrames gives it a story.
UIDRef CreateTextFrame(const UIDRef& parent, const ItemState& state, bool isFrameGrid);
/// A text frame whose text runs along its path.
UIDRef CreateTextPath(const UIDRef& parent, const ItemState& state);
/// One of kGraphicBosses, with the colours that its file uses.
UIDRef CreateGraphic(const UIDRef& frame, ClassID boss, std::vector<UID> fileColors = {});

/// Joins a story and its text frames, with the ranges as SetStoryFrames takes them.
void ThreadFrames(const UIDRef& story, const std::vector<TextFrame>& frames);

ItemState GetItemState(const UIDRef& item);
std::vector<UID> GetFileColors(const UIDRef& graphic);

/// Records that the graphic was placed from that file.
void AddLink(const UIDRef& graphic, ZQString fileName);

}  // namespace standin
