#pragma once

#include "host/text/ITextModel.h"

// The types of text variable.
inline constexpr ClassID kCreationDateVariableBoss{0xCAA1};
inline constexpr ClassID kFileNameVariableBoss{0xCAA3};
inline constexpr ClassID kChapterNumberVariableBoss{0xCAA6};
inline constexpr ClassID kParagraphHeaderVariableBoss{0xCAA8};
inline constexpr ClassID kCharacterHeaderVariableBoss{0xCAA9};
inline constexpr ClassID kModificationDateVariableBoss{0xCAAA};
inline constexpr ClassID kLastPageVariableBoss{0xCAAB};
inline constexpr ClassID kCustomTextVariableBoss{0xCAAC};
inline constexpr ClassID kOutputDateVariableBoss{0xCAAD};
inline constexpr ClassID kCaptionVariableBoss{0xCAC0};

struct AddVariableInfo {
    ZQString name;
    ClassID type;
};

/// On a document's workspace: the text variables that it defines.
using ITextVariableTable = IData<std::vector<AddVariableInfo>, 0x2C3>;
/// On an owned item of kTextVariableBoss: the name of the variable that it shows.
using ITextVariableInstance = IData<ZQString, 0x2C4>;

class ITextVariableUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x1F4};

    /// The variable that has an instance at `position`, if any.
    virtual std::optional<AddVariableInfo> GetVariableAt(const ITextModel* story, TextIndex position) const = 0;
};

/// Tells the two uses of U+0004 apart.
class IEndnoteUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xCA46};

    /// Whether the story holds the document's endnotes.
    virtual bool IsEndnoteStory(const ITextModel* story) const = 0;
    /// Whether a U+0004 at `position` numbers an endnote in the endnote story.
    virtual bool IsEndnoteNumber(const ITextModel* story, TextIndex position) const = 0;
    /// Whether a U+0004 at `position` refers to an endnote.
    virtual bool IsEndnoteReference(const ITextModel* story, TextIndex position) const = 0;
};
