#pragma once

#include "host/layout/PageItems.h"
#include "host/script/IScriptRequestData.h"
#include "host/text/ITableModel.h"
#include "host/text/ITextModel.h"

/// On a text object: a range of one story.
class ITextScriptRange : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x27E};

    /// Nil once the story is gone.
    virtual InterfacePtr<ITextModel> QueryTextModel() const = 0;
    virtual RangeData GetRange() const = 0;
};

/// Text objects are made for a request, on bosses of this class.
inline constexpr ClassID kTextScriptObjectBoss{0x27E};
/// So are the objects of a table's cells, rows and columns. They carry an ITextRangeSource over the text of their
/// cells, each cell's without its closing U+000D. A table's own script object is on the table's boss.
inline constexpr ClassID kTableCellsScriptObjectBoss{0x27F};

/// The host's text scripting utilities, on the utilities boss.
class ITextScriptUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x28C};

    /// The story of a text frame and the part of its main thread that the frame shows, [start, end). kFailure for an
    /// object that is no text frame.
    virtual ErrorCode GetFrameTextRange(IScript* frame, UIDRef* story, TextIndex* start, TextIndex* end) const = 0;
    /// The frame of a text path ("cTOP"); nil for any other object.
    virtual InterfacePtr<ITextPathFrame> QueryTextPathFrame(IScript* path) const = 0;
    /// The text object of [start, end) of a story, or nil for a range outside it. `kind` 0 is plain text.
    virtual InterfacePtr<IScript> CreateTextObject(ITextModel* story, TextIndex start, TextIndex end,
                                                   const ScriptInfo::RequestContext& context, int32_t kind) const = 0;
    /// The object of `cells` of a table: a cell ("ccel"), a row ("crow"), a column ("ccol") or a range of cells
    /// ("ccel"); nil for cells outside the table.
    virtual InterfacePtr<IScript> CreateCellsObject(const UIDRef& table, GridArea cells,
                                                    const ScriptInfo::RequestContext& context) const = 0;
    /// Before a script searches from `target`: brings the layout of its document (of every open document, for the
    /// application) up to date, so that the search sees the current visibility and lock state of the layers.
    virtual void PrepareForSearch(IScript* target) const = 0;
};
