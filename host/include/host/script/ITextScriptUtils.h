#pragma once

#include "host/script/IScriptRequestData.h"
#include "host/text/ITextModel.h"

/// On a text object: a range of one story.
class ITextScriptRange : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x27E};

    /// Nil once the story is gone.
    virtual InterfacePtr<ITextModel> QueryTextModel() const = 0;
    virtual RangeData GetRange() const = 0;
};

/// On a table's script object: the table and the story that holds its text.
class ITableScriptTarget : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xB63A};

    virtual InterfacePtr<ITextModel> QueryTextModel() const = 0;
    /// The text of the whole table, or of the cells that the object stands for (a cell, a row or a column), one range
    /// per cell, each without the cell's closing U+000D.
    virtual std::vector<RangeData> GetCellRanges() const = 0;
    virtual RangeData GetTableRange() const = 0;
};

/// Text objects are made for a request, on bosses of this class.
inline constexpr ClassID kTextScriptObjectBoss{0x27E};

/// The host's text scripting utilities, on the utilities boss.
class ITextScriptUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x28C};

    /// The story of a text frame and the part of its main thread that the frame shows, [start, end). kFailure for an
    /// object that is no text frame.
    virtual ErrorCode GetFrameTextRange(IScript* frame, UIDRef* story, TextIndex* start, TextIndex* end) const = 0;
    /// The text object of [start, end) of a story, or nil for a range outside it. `kind` 0 is plain text.
    virtual InterfacePtr<IScript> CreateTextObject(ITextModel* story, TextIndex start, TextIndex end,
                                                   const ScriptInfo::RequestContext& context, int32_t kind) const = 0;
    /// Before a script searches from `target`: brings the layout of its document (of every open document, for the
    /// application) up to date, so that the search sees the current visibility and lock state of the layers.
    virtual void PrepareForSearch(IScript* target) const = 0;
};
