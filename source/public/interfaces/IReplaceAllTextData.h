#pragma once

#include <span>

#include "FindChangeTypes.h"
#include "host/attribute/AttributeBossList.h"
#include "host/text/ITextModel.h"

class BaseProgressBar;

inline constexpr ZQIID IID_IREPLACEALLTEXTDATA{0x840F};

/// What a hit gets besides its new text. Styles and attributes are those of the story's database; a list may be nil.
struct ReplacementInfo {
    SharedAttributes charAttributes;
    SharedAttributes paraAttributes;
    SharedAttributes glyphAttributes;
    UID charStyle;
    UID paraStyle;
    bool caseSensitive = true;
    bool grep = false;
    ZQString xmlTag;
    ZQString caseOption;
    FindChangeSearchMode searchMode = kTextSearchMode;
    int32_t changeCondMode = 0;
    /// The hit keeps its text: there is no change string, and there are formats to apply instead.
    bool formatsOnly = false;
    /// The paragraph formats go on the new text of the hit, which holds paragraph ends, and not on the found text.
    bool formatsNewParagraphs = false;
    /// The anchors of footnotes and endnotes that a hit takes in stay unless its new text copies them, as those of
    /// notes always do. False when the find string names footnotes or endnotes: then the change string decides.
    bool keepsFootnotes = true;
    /// The hits are changed from the last to the first, so that text put in at an empty hit follows the text in front
    /// of it as it was, and not the new text of a hit that ends there.
    bool backwards = false;

    /// Lists are equal when they are the same object.
    bool operator==(const ReplacementInfo&) const = default;
};

/// One hit, or one part of a hit. Its string, codes and info belong to the IReplaceAllTextData that holds it, and are
/// shared between hits.
struct ReplacementRecord {
    TextIndex textIndex = kInvalidTextIndex;
    int32_t length = 0;
    WideStringView changeString;
    const ReplacementInfo* info = nullptr;
    /// The whole hit that the record changes a part of. Text of the hit that no record covers stays as it is.
    RangeData hit;
    /// Offsets in `changeString` of characters that a GREP reference copied from the story and that look like the
    /// codes of a change string. They stay what they are.
    std::span<const int32_t> copiedCodes;
    /// It changes another part of the hit of the record before it, such as the text behind a note marker that stays.
    bool continuesHit = false;

    RangeData GetRange() const { return {textIndex, textIndex + length}; }
};

/// On kReplaceAllTextDataBoss: the hits of a change-all in one story. They are collected while the story is walked,
/// and applied afterwards by IReplaceAllTextUtil, since an edit under the walk would move every later hit.
///
/// The setters say what the hits added from now on are changed to. Reading the records ends the collecting: until
/// Reset, a setter or an addition then asserts and the records stay as they are.
class IReplaceAllTextData : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IREPLACEALLTEXTDATA;

    /// Forgets everything but the GREP flag, the search mode and the condition mode.
    virtual void Reset() = 0;
    virtual void SetStory(IZQUnknown* story) = 0;
    virtual void SetChangeString(WideStringView changeString) = 0;
    virtual void SetChangeParaAttributes(SharedAttributes attributes) = 0;
    virtual void SetChangeCharAttributes(SharedAttributes attributes) = 0;
    virtual void SetChangeGlyphAttributes(SharedAttributes attributes) = 0;
    virtual void SetChangeParaStyle(UID style) = 0;
    virtual void SetChangeCharStyle(UID style) = 0;
    virtual void SetCaseSensitive(bool caseSensitive) = 0;
    virtual void SetGrep(bool grep) = 0;
    virtual void SetSearchMode(FindChangeSearchMode mode) = 0;
    virtual void SetChangeXMLTag(ZQString tag) = 0;
    virtual void SetChangeCaseOption(ZQString option) = 0;
    virtual void SetChangeCondMode(int32_t mode) = 0;
    virtual void SetKeepsFootnotes(bool keepsFootnotes) = 0;
    virtual void SetBackwards(bool backwards) = 0;

    /// Hits may come in any order. In GREP mode the change string is expanded from this thread's last match, and a hit
    /// whose note markers it keeps becomes a record for each stretch between them. False for an empty hit at a place
    /// that already has a record; it is left out. The anchors that a hit keeps (ReplacementInfo::keepsFootnotes) cut it
    /// into records as well.
    virtual bool AddReplacement(TextIndex textIndex, int32_t length) = 0;

    /// In the order of their hits in the text, as a forward walk finds them, and a hit's own records in the order in
    /// which they were made. So at one place an empty hit comes before a hit that begins there, and a hit that ends
    /// there before both. Text-mode hits of one place and one info have become one record.
    virtual std::span<const ReplacementRecord> GetRecords() = 0;
    int32_t GetCount() { return static_cast<int32_t>(GetRecords().size()); }

    virtual InterfacePtr<ITextModel> QueryTextModel() const = 0;

    /// The bar, not owned, that is moved between two percentages while the records are applied.
    virtual void SetProgressBar(BaseProgressBar* bar) = 0;
    virtual void SetProgressStart(int32_t percent) = 0;
    virtual void SetProgressEnd(int32_t percent) = 0;
    virtual BaseProgressBar* GetProgressBar() const = 0;
    virtual int32_t GetProgressStart() const = 0;
    virtual int32_t GetProgressEnd() const = 0;
};
