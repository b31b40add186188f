#pragma once

#include "FindChangeTypes.h"
#include "host/attribute/ImportService.h"

class IFCUniversalAttrUIDDB;
class IZQStream;

/// Also the protocol under which the option commands announce themselves on the subject of the options.
inline constexpr ZQIID IID_IFINDCHANGEOPTIONS{0x8401};

/// The character collection that a group of CID-keyed fonts shares.
struct ROSNames {
    ZQString registry;
    ZQString ordering;

    bool operator==(const ROSNames&) const = default;
};

/// The settings of all six search modes. The session's are `QuerySessionPreferences<IFindChangeOptions>()`. A setter
/// tells nobody, so everyone but the option commands goes through OptionCommands.h. An abort takes back every change.
///
/// Flags, scope and attribute lists exist once per mode. GREP has strings of its own, and the other modes share theirs.
/// GREP and transliterate each have their own character and paragraph styles, XML tag, case option and condition mode,
/// and the other modes share theirs. All else exists once. A mode outside the six asserts: a setter then stores
/// nothing, and a getter answers with the default.
class IFindChangeOptions : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IFINDCHANGEOPTIONS;

    using Mode = FindChangeSearchMode;
    using Side = FindChangeSide;

    enum Flag {
        kCaseSensitive,
        kEntireWord,
        kKanaSensitive,
        kWidthSensitive,
        kIncludeLockedStoriesForFind,
        kIncludeLockedLayersForFind,
        kIncludeHiddenLayers,
        kIncludeMasterPages,
        kIncludeFootnotes,
        kSearchBackwards,
        kFlagCount,
    };

    /// What SetAllOptions sets. The references among them belong to `database`.
    struct AllOptions {
        struct OfSide {
            WideString text;
            const AttributeBossList* attributes = nullptr;
            UID charStyle;
            UID paraStyle;
            int32_t glyphID = kNoGlyph;
        };

        Mode mode = kTextSearchMode;
        bool flags[kFlagCount] = {};
        bool grep = false;
        int32_t findChangeMode = 0;
        FindChangeCharType findCharType = kCharTypeNone;
        FindChangeCharType replaceCharType = kCharTypeNone;
        FindChangeScope scope = kDefaultScope;
        IDataBase* database = nullptr;
        OfSide sides[kSideCount];
    };

    virtual Mode GetSearchMode() const = 0;
    virtual void SetSearchMode(Mode mode) = 0;
    virtual bool GetFlag(Flag flag, Mode mode) const = 0;
    virtual void SetFlag(Flag flag, bool on, Mode mode) = 0;
    virtual FindChangeScope GetScope(Mode mode) const = 0;
    virtual void SetScope(FindChangeScope scope, Mode mode) = 0;
    virtual bool GetGrep() const = 0;
    virtual void SetGrep(bool on) = 0;
    /// Kept for the host's panel.
    virtual int32_t GetFindChangeMode() const = 0;
    virtual void SetFindChangeMode(int32_t value) = 0;
    virtual FindChangeCharType GetFindCharType() const = 0;
    virtual void SetFindCharType(FindChangeCharType type) = 0;
    virtual FindChangeCharType GetReplaceCharType() const = 0;
    virtual void SetReplaceCharType(FindChangeCharType type) = 0;
    virtual ObjectSearchType GetObjectType() const = 0;
    virtual void SetObjectType(ObjectSearchType type) = 0;

    virtual const WideString& GetString(Side side, Mode mode) const = 0;
    /// A find string loses its byte-order marks, in GREP after its embedded characters are parsed. A change string
    /// loses the control characters that must not get into a story.
    virtual void SetString(Side side, const WideString& text, Mode mode) = 0;

    virtual int32_t GetGlyphID(Side side) const = 0;
    virtual void SetGlyphID(Side side, int32_t glyph) = 0;
    /// Whether the glyph is one of a CID font group rather than of a single font.
    virtual bool GetROSFlag(Side side) const = 0;
    virtual void SetROSFlag(Side side, bool on) = 0;
    virtual const ROSNames& GetROSNames(Side side) const = 0;
    virtual void SetROSNames(Side side, const ROSNames& names) = 0;

    virtual const ZQString& GetChangeXMLTag(Mode mode) const = 0;
    virtual void SetChangeXMLTag(const ZQString& tag, Mode mode) = 0;
    void ClearChangeXMLTag(Mode mode) { SetChangeXMLTag({}, mode); }
    /// "TitleCase", "lowercase", "UPPERCASE", "Sentence case" or empty.
    virtual const ZQString& GetChangeCaseOption(Mode mode) const = 0;
    virtual void SetChangeCaseOption(const ZQString& option, Mode mode) = 0;
    void ClearChangeCaseOption(Mode mode) { SetChangeCaseOption({}, mode); }
    /// A ChangeConditionMode.
    virtual int32_t GetChangeCondMode(Mode mode) const = 0;
    virtual void SetChangeCondMode(int32_t value, Mode mode) = 0;
    void ClearChangeCondMode(Mode mode) { SetChangeCondMode(kReplaceConditions, mode); }

    /// Where the lists and styles live, so that they outlast every document. Until it is loaded it is nil, and no list
    /// or style can be stored.
    virtual IDataBase* GetUIDAttrDB() const = 0;
    /// The stored list itself for GetUIDAttrDB; nil, with an assertion, for nil. For any other database a converted
    /// copy, which the next call for that side and mode overwrites.
    virtual const AttributeBossList* GetAttributes(Side side, IDataBase* target, Mode mode,
                                                   WhenMissing whenMissing) const = 0;
    /// Merges: the stored attributes of other classes stay.
    virtual void SetAttributes(Side side, const AttributeBossList* list, IDataBase* source, Mode mode) = 0;
    virtual void ClearAttribute(Side side, ClassID attribute, Mode mode) = 0;
    /// On the change side this also clears the XML tag of text, GREP and transliterate, and the case option of text.
    virtual void ClearAttributes(Side side, Mode mode) = 0;
    virtual UID GetStyle(Side side, FormatStyleKind kind, IDataBase* target, Mode mode,
                         WhenMissing whenMissing) const = 0;
    virtual void SetStyle(Side side, FormatStyleKind kind, UID style, IDataBase* source, Mode mode) = 0;
    virtual void ClearStyle(Side side, FormatStyleKind kind, Mode mode) = 0;

    /// Whether there is something to search for. Given a database, a text or GREP format that names something the
    /// database lacks counts as nothing.
    virtual bool HasFindCriteria(IDataBase* database, Mode mode) const = 0;
    /// Also makes `options.mode` the current mode. The lists are replaced.
    virtual void SetAllOptions(const AllOptions& options) = 0;
    /// Resets what SetAllOptions sets, for every mode but colour, and makes text the current mode.
    virtual void ResetAll() = 0;
    /// Loads the attribute database, the first time.
    virtual void EnsureInitialised() = 0;
    /// The flags but for the direction, the scopes, strings and types.
    virtual void ReadWrite(IZQStream& stream, ImplementationID id) = 0;
    virtual InterfacePtr<IFCUniversalAttrUIDDB> QueryUniversalAttrDB() = 0;
    virtual InterfacePtr<IFCUniversalAttrUIDDB> QueryTmpUniversalAttrDB() = 0;

    // Each flag by its name.
    bool GetCaseSensitive(Mode mode) const { return GetFlag(kCaseSensitive, mode); }
    bool GetEntireWord(Mode mode) const { return GetFlag(kEntireWord, mode); }
    bool GetKanaSensitive(Mode mode) const { return GetFlag(kKanaSensitive, mode); }
    bool GetWidthSensitive(Mode mode) const { return GetFlag(kWidthSensitive, mode); }
    bool GetIncludeLockedStoriesForFind(Mode mode) const { return GetFlag(kIncludeLockedStoriesForFind, mode); }
    bool GetIncludeLockedLayersForFind(Mode mode) const { return GetFlag(kIncludeLockedLayersForFind, mode); }
    bool GetIncludeHiddenLayers(Mode mode) const { return GetFlag(kIncludeHiddenLayers, mode); }
    bool GetIncludeMasterPages(Mode mode) const { return GetFlag(kIncludeMasterPages, mode); }
    bool GetIncludeFootnotes(Mode mode) const { return GetFlag(kIncludeFootnotes, mode); }
    bool GetSearchBackwards(Mode mode) const { return GetFlag(kSearchBackwards, mode); }

    void SetCaseSensitive(bool on, Mode mode) { SetFlag(kCaseSensitive, on, mode); }
    void SetEntireWord(bool on, Mode mode) { SetFlag(kEntireWord, on, mode); }
    void SetKanaSensitive(bool on, Mode mode) { SetFlag(kKanaSensitive, on, mode); }
    void SetWidthSensitive(bool on, Mode mode) { SetFlag(kWidthSensitive, on, mode); }
    void SetIncludeLockedStoriesForFind(bool on, Mode mode) { SetFlag(kIncludeLockedStoriesForFind, on, mode); }
    void SetIncludeLockedLayersForFind(bool on, Mode mode) { SetFlag(kIncludeLockedLayersForFind, on, mode); }
    void SetIncludeHiddenLayers(bool on, Mode mode) { SetFlag(kIncludeHiddenLayers, on, mode); }
    void SetIncludeMasterPages(bool on, Mode mode) { SetFlag(kIncludeMasterPages, on, mode); }
    void SetIncludeFootnotes(bool on, Mode mode) { SetFlag(kIncludeFootnotes, on, mode); }
    void SetSearchBackwards(bool on, Mode mode) { SetFlag(kSearchBackwards, on, mode); }

    // The find side by name. Reading it adds no named object to the target.
    const WideString& GetFindString(Mode mode) const { return GetString(kFindSide, mode); }
    void SetFindString(const WideString& text, Mode mode) { SetString(kFindSide, text, mode); }
    const AttributeBossList* GetFindAttributes(IDataBase* target, Mode mode) const {
        return GetAttributes(kFindSide, target, mode, WhenMissing::kDrop);
    }
    void SetFindAttributes(const AttributeBossList* list, IDataBase* source, Mode mode) {
        SetAttributes(kFindSide, list, source, mode);
    }
    void ClearFindAttribute(ClassID attribute, Mode mode) { ClearAttribute(kFindSide, attribute, mode); }
    void ClearFindAttributes(Mode mode) { ClearAttributes(kFindSide, mode); }
    UID GetFindCharStyle(IDataBase* target, Mode mode) const {
        return GetStyle(kFindSide, kCharStyleKind, target, mode, WhenMissing::kDrop);
    }
    void SetFindCharStyle(UID style, IDataBase* source, Mode mode) {
        SetStyle(kFindSide, kCharStyleKind, style, source, mode);
    }
    void ClearFindCharStyle(Mode mode) { ClearStyle(kFindSide, kCharStyleKind, mode); }
    UID GetFindParaStyle(IDataBase* target, Mode mode) const {
        return GetStyle(kFindSide, kParaStyleKind, target, mode, WhenMissing::kDrop);
    }
    void SetFindParaStyle(UID style, IDataBase* source, Mode mode) {
        SetStyle(kFindSide, kParaStyleKind, style, source, mode);
    }
    void ClearFindParaStyle(Mode mode) { ClearStyle(kFindSide, kParaStyleKind, mode); }
    UID GetFindObjectStyle(IDataBase* target) const {
        return GetStyle(kFindSide, kObjectStyleKind, target, kObjectSearchMode, WhenMissing::kDrop);
    }
    void SetFindObjectStyle(UID style, IDataBase* source) {
        SetStyle(kFindSide, kObjectStyleKind, style, source, kObjectSearchMode);
    }
    void ClearFindObjectStyle() { ClearStyle(kFindSide, kObjectStyleKind, kObjectSearchMode); }
    int32_t GetFindGlyphID() const { return GetGlyphID(kFindSide); }
    void SetFindGlyphID(int32_t glyph) { SetGlyphID(kFindSide, glyph); }
    bool GetFindROSFlag() const { return GetROSFlag(kFindSide); }
    void SetFindROSFlag(bool on) { SetROSFlag(kFindSide, on); }
    const ROSNames& GetFindROSNames() const { return GetROSNames(kFindSide); }
    void SetFindROSNames(const ROSNames& names) { SetROSNames(kFindSide, names); }

    // The change side by name.
    const WideString& GetChangeString(Mode mode) const { return GetString(kChangeSide, mode); }
    void SetChangeString(const WideString& text, Mode mode) { SetString(kChangeSide, text, mode); }
    const AttributeBossList* GetChangeAttributes(IDataBase* target, Mode mode,
                                                 WhenMissing whenMissing = WhenMissing::kImport) const {
        return GetAttributes(kChangeSide, target, mode, whenMissing);
    }
    void SetChangeAttributes(const AttributeBossList* list, IDataBase* source, Mode mode) {
        SetAttributes(kChangeSide, list, source, mode);
    }
    void ClearChangeAttribute(ClassID attribute, Mode mode) { ClearAttribute(kChangeSide, attribute, mode); }
    void ClearChangeAttributes(Mode mode) { ClearAttributes(kChangeSide, mode); }
    UID GetChangeCharStyle(IDataBase* target, Mode mode, WhenMissing whenMissing = WhenMissing::kImport) const {
        return GetStyle(kChangeSide, kCharStyleKind, target, mode, whenMissing);
    }
    void SetChangeCharStyle(UID style, IDataBase* source, Mode mode) {
        SetStyle(kChangeSide, kCharStyleKind, style, source, mode);
    }
    void ClearChangeCharStyle(Mode mode) { ClearStyle(kChangeSide, kCharStyleKind, mode); }
    UID GetChangeParaStyle(IDataBase* target, Mode mode, WhenMissing whenMissing = WhenMissing::kImport) const {
        return GetStyle(kChangeSide, kParaStyleKind, target, mode, whenMissing);
    }
    void SetChangeParaStyle(UID style, IDataBase* source, Mode mode) {
        SetStyle(kChangeSide, kParaStyleKind, style, source, mode);
    }
    void ClearChangeParaStyle(Mode mode) { ClearStyle(kChangeSide, kParaStyleKind, mode); }
    UID GetChangeObjectStyle(IDataBase* target, WhenMissing whenMissing = WhenMissing::kImport) const {
        return GetStyle(kChangeSide, kObjectStyleKind, target, kObjectSearchMode, whenMissing);
    }
    void SetChangeObjectStyle(UID style, IDataBase* source) {
        SetStyle(kChangeSide, kObjectStyleKind, style, source, kObjectSearchMode);
    }
    void ClearChangeObjectStyle() { ClearStyle(kChangeSide, kObjectStyleKind, kObjectSearchMode); }
    int32_t GetChangeGlyphID() const { return GetGlyphID(kChangeSide); }
    void SetChangeGlyphID(int32_t glyph) { SetGlyphID(kChangeSide, glyph); }
    bool GetChangeROSFlag() const { return GetROSFlag(kChangeSide); }
    void SetChangeROSFlag(bool on) { SetROSFlag(kChangeSide, on); }
    const ROSNames& GetChangeROSNames() const { return GetROSNames(kChangeSide); }
    void SetChangeROSNames(const ROSNames& names) { SetROSNames(kChangeSide, names); }
};
