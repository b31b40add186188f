/*
 * Three data holders: two carry the arguments of a command, and one stores formats by side and
 * mode. The format command's holder records edits without applying them: a clear and a set are
 * separate marks, which the command acts on later. In both command holders the target database has
 * to be set before a list, as a list with entries that arrives without one is dropped. The third
 * holder stores what it is given without asking for a database.
 */
#include "IFindChangeFormatCmdData.h"
#include "IFindChangeFormatData.h"
#include "IFindGlyphCmdData.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "options/ModeSharing.h"
#include "plugins/FactoryRecord.h"

namespace {

/// A list means nothing without the database of its references.
AttributeBossList CopyForDataBase(const AttributeBossList* list, const IDataBase* database) {
    // A null or empty list gives an empty one without the assertion; a list with entries but no
    // database asserts and gives an empty one too.
    return list && !list->IsEmpty() && Assert(database, "fTargetDB") ? *list : AttributeBossList();
}

// Indexed by side, then by style kind, so the rows and columns must keep the order of those enums.
constexpr std::string_view kStyleWithoutDataBase[kSideCount][kStyleKindCount] = {
    {"findCharUID == kInvalidUID || fTargetDB", "findParaUID == kInvalidUID || fTargetDB",
     "findObjUID == kInvalidUID || fTargetDB"},
    {"changeCharUID == kInvalidUID || fTargetDB", "changeParaUID == kInvalidUID || fTargetDB",
     "changeObjUID == kInvalidUID || fTargetDB"},
};

class FindChangeFormatCmdData final : public CZQUnknown<IFindChangeFormatCmdData> {
public:
    using CZQUnknown::CZQUnknown;

    IDataBase* GetTargetDB() const override { return fTargetDB; }
    // Leaves lists and styles already stored as they are, so their references still belong to the
    // database that was set before.
    void SetTargetDB(IDataBase* database) override { fTargetDB = database; }
    const SideEdits& GetEdits(FindChangeSide side) const override { return fSides[side]; }
    const ExtraEdits& GetExtras() const override { return fExtras; }

    // Replaces this side's list, whereas AddAttributeToClear adds to what earlier calls gave.
    void SetAttributes(FindChangeSide side, const AttributeBossList* list) override {
        fSides[side].attributes = CopyForDataBase(list, fTargetDB);
    }
    void Reset(FindChangeSide side) override { fSides[side].reset = true; }
    void AddAttributeToClear(FindChangeSide side, ClassID attribute) override {
        fSides[side].attributesToClear.push_back(attribute);
    }
    // kInvalidUID refers to nothing, so it may be set without a database, and it still counts as
    // set. A style that fails the assertion leaves the earlier edit unchanged.
    void SetStyle(FindChangeSide side, FormatStyleKind kind, UID style) override {
        if (Assert(!style || fTargetDB, kStyleWithoutDataBase[side][kind])) Set(fSides[side].styles[kind], style);
    }
    // Leaves value and isSet alone, so one edit can be both cleared and set. EditFormat clears
    // first, and the set value wins.
    void ClearStyle(FindChangeSide side, FormatStyleKind kind) override { fSides[side].styles[kind].isCleared = true; }

    void SetChangeXMLTag(const ZQString& value) override { Set(fExtras.xmlTag, value); }
    void ClearChangeXMLTag() override { fExtras.xmlTag.isCleared = true; }
    void SetChangeCaseOption(const ZQString& value) override { Set(fExtras.caseOption, value); }
    void ClearChangeCaseOption() override { fExtras.caseOption.isCleared = true; }
    void SetChangeCondMode(int32_t value) override { Set(fExtras.condMode, value); }
    void ClearChangeCondMode() override { fExtras.condMode.isCleared = true; }

private:
    template <class T>
    static void Set(Edit<T>& edit, const T& value) {
        // The mark tells a 0 or an empty string that was set from one that was never given.
        edit.value = value;
        edit.isSet = true;
    }

    IDataBase* fTargetDB = nullptr;
    SideEdits fSides[kSideCount];
    ExtraEdits fExtras;
};

class FindGlyphCmdData final : public CZQUnknown<IFindGlyphCmdData> {
public:
    using CZQUnknown::CZQUnknown;

    int32_t GetGlyphID() const override { return fGlyphID; }
    void SetGlyphID(int32_t glyph) override { fGlyphID = glyph; }
    IDataBase* GetTargetDB() const override { return fTargetDB; }
    void SetTargetDB(IDataBase* database) override { fTargetDB = database; }
    const AttributeBossList* GetFontAttributes() const override { return &fFont; }
    void SetFontAttributes(const AttributeBossList* list) override { fFont = CopyForDataBase(list, fTargetDB); }
    bool GetROSFlag() const override { return fROSFlag; }
    void SetROSFlag(bool on) override { fROSFlag = on; }
    const ROSNames& GetROSNames() const override { return fROSNames; }
    void SetROSNames(const ROSNames& names) override { fROSNames = names; }

private:
    int32_t fGlyphID = kNoGlyph;
    IDataBase* fTargetDB = nullptr;
    AttributeBossList fFont;
    bool fROSFlag = false;
    ROSNames fROSNames;
};

class FindChangeFormatData final : public CZQUnknown<IFindChangeFormatData> {
public:
    using CZQUnknown::CZQUnknown;

    int32_t GetIntValue() const override { return fIntValue; }
    void SetIntValue(int32_t value) override { fIntValue = value; }
    IDataBase* GetTargetDB() const override { return fTargetDB; }
    void SetTargetDB(IDataBase* database) override { fTargetDB = database; }

    const AttributeBossList& GetAttributes(FindChangeSide side, Mode mode) const override {
        return fLists[side][ListGroupOf(mode)];
    }
    // A null list empties the slot. Modes of one group write to the same slot: a list set for the
    // glyph mode replaces that of the text mode.
    void SetAttributes(FindChangeSide side, const AttributeBossList* list, Mode mode) override {
        fLists[side][ListGroupOf(mode)] = list ? *list : AttributeBossList();
    }
    UID GetStyle(FindChangeSide side, FormatStyleKind kind, Mode mode) const override {
        return fStyles[side][kind][StyleGroupOf(kind, mode)];
    }
    void SetStyle(FindChangeSide side, FormatStyleKind kind, UID style, Mode mode) override {
        fStyles[side][kind][StyleGroupOf(kind, mode)] = style;
    }

    const ZQString& GetChangeXMLTag(Mode mode) const override { return fXMLTags[ModeGroupOf(mode)]; }
    void SetChangeXMLTag(const ZQString& tag, Mode mode) override { fXMLTags[ModeGroupOf(mode)] = tag; }
    const ZQString& GetChangeCaseOption(Mode mode) const override { return fCaseOptions[ModeGroupOf(mode)]; }
    void SetChangeCaseOption(const ZQString& option, Mode mode) override { fCaseOptions[ModeGroupOf(mode)] = option; }
    int32_t GetChangeCondMode(Mode mode) const override { return fCondModes[ModeGroupOf(mode)]; }
    void SetChangeCondMode(int32_t value, Mode mode) override { fCondModes[ModeGroupOf(mode)] = value; }

private:
    /// The object mode's lists come after those of the three groups.
    static size_t ListGroupOf(Mode mode) { return mode == kObjectSearchMode ? kModeGroupCount : ModeGroupOf(mode); }

    int32_t fIntValue = 0;
    IDataBase* fTargetDB = nullptr;
    // Slots 0 to 2 belong to the mode groups and slot 3 to the object mode: text and glyph give 0,
    // GREP 1 and transliterate 2.
    AttributeBossList fLists[kSideCount][kModeGroupCount + 1];
    // There is no extra slot here: the object mode's character and paragraph styles fall into
    // group 0, shared with the text mode.
    UID fStyles[kSideCount][kStyleKindCount][kModeGroupCount];
    ZQString fXMLTags[kModeGroupCount];
    ZQString fCaseOptions[kModeGroupCount];
    // The braces zero the numbers, which have no constructor to do it.
    int32_t fCondModes[kModeGroupCount] = {};
};

const Factory<FindChangeFormatCmdData> kFormatCmdDataFactory(kFindChangeFormatCmdDataImpl);
const Factory<FindGlyphCmdData> kGlyphCmdDataFactory(kFindGlyphCmdDataImpl);
const Factory<FindChangeFormatData> kFormatDataFactory(kFindChangeFormatDataImpl);

}  // namespace
