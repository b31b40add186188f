#pragma once

#include <memory>

#include "host/text/ITextModel.h"

inline constexpr ClassID kTextFocusBoss{0x206};

/// A range of a story that follows its edits. It survives a rollback, and the deletion of its story.
class ITextFocus : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x206};

    virtual RangeData GetCurrentRange() const = 0;
    virtual void SetRange(RangeData range) = 0;
    virtual UIDRef GetStory() const = 0;

    int32_t Length() const { return GetCurrentRange().Length(); }
};

/// On a story.
class IFocusMgr : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x205};

    /// A new boss of `focusClass`, whose ITextFocus must be a CTextFocus. Nil for a range outside the story.
    virtual InterfacePtr<ITextFocus> NewFocus(RangeData range, ClassID focusClass) = 0;
};

/// On a focus: the object whose view state it is part of. Not owned; the owner clears it before it goes.
using IOwnerData = IData<IZQUnknown*, 0x1018>;

struct FocusLink;

/// The base of every focus. An edit before the range only shifts it. Text inserted at its start or end stays outside.
class CTextFocus : public CZQUnknown<ITextFocus> {
public:
    explicit CTextFocus(IZQUnknown* boss);
    ~CTextFocus() override;

    RangeData GetCurrentRange() const final;
    void SetRange(RangeData range) override;
    UIDRef GetStory() const final;

protected:
    /// Called before SetRange, and before the first edit of a command that may move the range.
    virtual void BeforeChange() {}
    /// Called after an edit has changed text within the range. The focus may be released in here.
    virtual void TextChanged() {}
    /// Whether TextChanged is wanted. A focus that watches adds a little to the cost of every edit.
    virtual bool WatchesText() const { return true; }
    virtual bool KeepsTextInsertedAtStart() const { return false; }

private:
    friend struct FocusLink;
    std::unique_ptr<FocusLink> fLink;
};

/// For the ranges of a scope, of which a story may have thousands.
class CTextFocus_InsertToRightOfStart : public CTextFocus {
public:
    using CTextFocus::CTextFocus;

protected:
    bool WatchesText() const override { return false; }
    bool KeepsTextInsertedAtStart() const override { return true; }
};
