#pragma once

#include <functional>

#include "FindChangeTypes.h"
#include "host/core/InterfacePtr.h"
#include "host/font/IPageItemFontUtils.h"
#include "host/text/ITableModel.h"

inline constexpr ZQIID IID_IFINDCHANGESERVICE{0x8403};

/// What a text request came to.
struct TextOutcome {
    FindChangeResult result = kFindChangeNoResult;
    /// With kFindChangeFound: the hit, or after a change the new text.
    UIDRef story;
    TextIndex start = kInvalidTextIndex;
    TextIndex end = kInvalidTextIndex;
    /// Of a change-all.
    int32_t replaceCount = 0;
    /// With the error of a search that could not get through a paragraph: that paragraph.
    Quillara::TextRange failed;
};

/// What a font request came to. Its hit is in a story, or else it is `item`.
struct FontOutcome : TextOutcome {
    UIDRef item;
};

/// What an object request came to.
struct ObjectOutcome {
    FindChangeResult result = kFindChangeNoResult;
    /// The page item found or changed.
    UIDRef item;
    /// Of a change-all.
    ResultCounts counts;
};

/// What a colour request came to.
struct ColorOutcome {
    FindChangeResult result = kFindChangeNoResult;
    /// A hit is a page item, or text, or cells of the table whose text begins at `text`.
    UIDRef item;
    Quillara::TextRange text;
    GridArea cells;
    /// Where the hit uses the colour, for the user.
    ZQString description;
    /// The hits of this search so far.
    int32_t hitCount = 0;
    /// Of a change-all, with the links of the placed files that use the colour and cannot be changed.
    ResultCounts counts;
    std::vector<UIDRef> links;
};

/// On kFindChangeServiceBoss: where every request enters. It keeps nothing between calls; the place of a search is
/// kept by the session's striders, and what is searched for by the session's options.
///
///     const auto service = CreateObject<IFindChangeService>(kFindChangeServiceBoss);
///     while (service->FindText().result == kFindChangeFound) service->ReplaceText();
///
/// A request that fails leaves the documents as they were, answers kFindChangeNoResult and sets the global error code.
class IFindChangeService : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IFINDCHANGESERVICE;

    // Text, GREP, glyph and transliterate modes. A request goes on with the walk that is suspended at a hit, or else
    // begins one over the options' scope. A hit is selected.

    virtual TextOutcome FindText() = 0;
    /// Begins a walk and hands `visit` each hit that FindText would find one after another, without selecting any.
    /// The result is kFindChangeNoMoreFound after a hit, else kFindChangeNotFound, or kFindChangeNoResult. A paragraph
    /// that the search cannot get through goes to `failed`, and the walk goes on behind it; the global error code is
    /// then left set.
    virtual TextOutcome FindEveryText(const std::function<void(const Quillara::TextRange&)>& visit,
                                      const std::function<void(const Quillara::TextRange&)>& failed) = 0;
    /// Changes the hit of the find just before it, as one undo step.
    virtual TextOutcome ReplaceText() = 0;
    /// Changes the current hit, if there is one, and finds the next.
    virtual TextOutcome ReplaceFindText() = 0;
    /// Changes the current hit and all that are still to come, as one undo step. Cancelled, it has no result, and its
    /// count is that of the changes that remain.
    virtual TextOutcome ReplaceAllText() = 0;
    /// Ends the walk, so that the next request begins another.
    virtual void StopTextStrider() = 0;

    // Object mode. With `restart` a request begins a new walk over the options' scope; else it goes on from the last
    // hit. A hit is selected.

    /// Finding nothing is kFindChangeNoMoreFound with `restart`, and kFindChangeNotFound without.
    virtual ObjectOutcome FindObject(bool restart) = 0;
    /// Changes the last hit, unless its layer or the story that it is anchored in is locked.
    virtual ObjectOutcome ReplaceObject(bool restart) = 0;
    virtual ObjectOutcome ReplaceFindObject(bool restart) = 0;
    /// Changes the hits that are still to come, as one undo step. An item that took only some changes is skipped.
    virtual ObjectOutcome ReplaceAllObject(bool restart) = 0;

    // Fonts, in text and page items, whatever the mode and always forward. A hit is selected.

    /// Goes on through `document` while it is asked for the same font. Finding nothing is kFindChangeNoMoreFound, and
    /// the next call then begins at the top.
    virtual FontOutcome FindNextFont(const UIDRef& document, const FontChoice& font) = 0;
    /// Changes the hit of the find just before it, unless its story is locked.
    virtual FontOutcome ReplaceFont(const FontChoice& change) = 0;
    /// The text in the current mode's scope and the page items of the front document, as one undo step. The count is
    /// that of the hits in text. Cancelled, it changes nothing.
    virtual TextOutcome ReplaceAllFont(const FontChoice& find, const FontChoice& change) = 0;
    /// All the text of `document`, and no page items.
    virtual TextOutcome ReplaceAllFontInRange(const UIDRef& document, const FontChoice& find,
                                              const FontChoice& change) = 0;

    // Colour mode: text, tables and page items in one search. A hit is selected.

    virtual ColorOutcome FindColor(bool restart) = 0;
    /// Changes the last hit; kFindChangeNotFound if there is none or it is protected.
    virtual ColorOutcome ReplaceColor() = 0;
    virtual ColorOutcome ReplaceAndFindColor() = 0;
    /// Always searches the whole scope, and is one undo step.
    virtual ColorOutcome ReplaceAllColor() = 0;
};
