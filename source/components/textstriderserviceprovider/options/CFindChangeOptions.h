/*
 * Keeps find and change options in three arrays: fModes by search mode, fSides by side and fExtras
 * by group of modes. Attribute lists and styles live outside the object, in fFormats, and their
 * UIDs belong to fUIDAttrDB; getters convert them for the caller's database and setters convert
 * them back. Simple setters go through Store, so setting an equal value has no effect.
 * EnsureInitialised is to be called before formats can be held.
 */
#pragma once

#include <array>

#include "IFindChangeOptions.h"
#include "host/command/UndoLog.h"
#include "options/ModeSharing.h"

/// The options, but for where their attribute database comes from.
class CFindChangeOptions : public CZQUnknown<IFindChangeOptions> {
public:
    // Sets the defaults that depend on the flag or the locale. No database is looked up yet.
    explicit CFindChangeOptions(IZQUnknown* boss);

    Mode GetSearchMode() const override { return fSearchMode; }
    void SetSearchMode(Mode mode) override;
    bool GetFlag(Flag flag, Mode mode) const override;
    void SetFlag(Flag flag, bool on, Mode mode) override;
    FindChangeScope GetScope(Mode mode) const override;
    void SetScope(FindChangeScope scope, Mode mode) override;
    bool GetGrep() const override { return fGrep; }
    void SetGrep(bool on) override { Store(fGrep, on); }
    int32_t GetFindChangeMode() const override { return fFindChangeMode; }
    void SetFindChangeMode(int32_t value) override { Store(fFindChangeMode, value); }
    FindChangeCharType GetFindCharType() const override { return fSides[kFindSide].charType; }
    void SetFindCharType(FindChangeCharType type) override { Store(fSides[kFindSide].charType, type); }
    FindChangeCharType GetReplaceCharType() const override { return fSides[kChangeSide].charType; }
    void SetReplaceCharType(FindChangeCharType type) override { Store(fSides[kChangeSide].charType, type); }
    ObjectSearchType GetObjectType() const override { return fObjectType; }
    void SetObjectType(ObjectSearchType type) override { Store(fObjectType, type); }

    const WideString& GetString(Side side, Mode mode) const override;
    void SetString(Side side, const WideString& text, Mode mode) override;

    int32_t GetGlyphID(Side side) const override { return fSides[side].glyphID; }
    void SetGlyphID(Side side, int32_t glyph) override { Store(fSides[side].glyphID, glyph); }
    bool GetROSFlag(Side side) const override { return fSides[side].rosFlag; }
    void SetROSFlag(Side side, bool on) override { Store(fSides[side].rosFlag, on); }
    const ROSNames& GetROSNames(Side side) const override { return fSides[side].rosNames; }
    void SetROSNames(Side side, const ROSNames& names) override { Store(fSides[side].rosNames, names); }

    const ZQString& GetChangeXMLTag(Mode mode) const override { return GetExtras(mode).xmlTag; }
    void SetChangeXMLTag(const ZQString& tag, Mode mode) override;
    const ZQString& GetChangeCaseOption(Mode mode) const override { return GetExtras(mode).caseOption; }
    void SetChangeCaseOption(const ZQString& option, Mode mode) override;
    int32_t GetChangeCondMode(Mode mode) const override { return GetExtras(mode).condMode; }
    void SetChangeCondMode(int32_t value, Mode mode) override;

    IDataBase* GetUIDAttrDB() const override { return fUIDAttrDB; }
    // The list stays owned by this object. It is empty without formats or for an invalid mode, and
    // null when formats exist but `target` is null.
    const AttributeBossList* GetAttributes(Side side, IDataBase* target, Mode mode,
                                           WhenMissing whenMissing) const override;
    // Merges into the stored list; a null or empty `list` changes nothing.
    void SetAttributes(Side side, const AttributeBossList* list, IDataBase* source, Mode mode) override;
    void ClearAttribute(Side side, ClassID attribute, Mode mode) override;
    void ClearAttributes(Side side, Mode mode) override;
    UID GetStyle(Side side, FormatStyleKind kind, IDataBase* target, Mode mode, WhenMissing whenMissing) const override;
    void SetStyle(Side side, FormatStyleKind kind, UID style, IDataBase* source, Mode mode) override;
    void ClearStyle(Side side, FormatStyleKind kind, Mode mode) override;

    // In text and grep modes a null `database` asks only whether criteria are stored, not whether
    // they can be met there.
    bool HasFindCriteria(IDataBase* database, Mode mode) const override;
    void SetAllOptions(const AllOptions& options) override;
    void ResetAll() override;
    void EnsureInitialised() override;
    void ReadWrite(IZQStream& stream, ImplementationID id) override;

protected:
    // Unlike EnsureInitialised, this looks the databases up at every call. When the interface is
    // missing, the pointers stay as they were.
    void LoadFromAttributeDatabase();

private:
    struct ModeOptions {
        std::array<bool, kFlagCount> flags{};
        FindChangeScope scope = kDefaultScope;
    };

    // grepString serves the grep mode alone and sharedString the rest. Character type, glyph and
    // ROS data do not vary with the mode.
    struct SideOptions {
        WideString sharedString;
        WideString grepString;
        FindChangeCharType charType = kCharTypeNone;
        int32_t glyphID = kNoGlyph;
        bool rosFlag = false;
        ROSNames rosNames;
    };

    // One set serves a whole group of modes, so a tag set in one mode is seen in the others of its
    // group.
    struct ChangeExtras {
        ZQString xmlTag;
        ZQString caseOption;
        int32_t condMode = kReplaceConditions;
    };

    // PreDirty must be called while the field still holds its old value. An equal value returns
    // before it, so nothing is announced when nothing changes.
    template <class T>
    void Store(T& field, const T& value) {
        if (field == value) return;
        PreDirty(this, field);
        field = value;
    }

    const ChangeExtras& GetExtras(Mode mode) const;
    /// Whether there is a place for the mode's lists and styles.
    bool HasFormats(Mode mode) const;
    AttributeBossList& EditStoredList(Side side, Mode mode);
    bool HasTextCriteria(IDataBase* database, Mode mode) const;

    ModeOptions fModes[kSearchModeCount];
    SideOptions fSides[kSideCount];
    ChangeExtras fExtras[kModeGroupCount];
    Mode fSearchMode = kTextSearchMode;
    ObjectSearchType fObjectType = kObjectTypeAllFrames;
    int32_t fFindChangeMode = 0;
    bool fGrep = false;

    bool fInitialised = false;
    // Not counted: the session outlives its options, and other options own theirs. Both are set or neither is.
    IFCUniversalAttrUIDDB* fFormats = nullptr;
    IDataBase* fUIDAttrDB = nullptr;
    // The latest conversion for each side and mode, made for a database other than fUIDAttrDB.
    // Mutable because GetAttributes is const and hands out pointers into it, which a local list
    // could not outlive.
    mutable AttributeBossList fConvertedLists[kSideCount][kSearchModeCount];
};

/// Cleans up whichever of the two attribute databases of a boss have been made.
void CleanUpAttributeDatabases(const IZQUnknown* boss);
