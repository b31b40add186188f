/*
 * Carries a batch of edits to the find and change formats of one search mode, from whoever builds
 * the command to the command that applies them. The setters record values and marks, and the
 * getters let the command read them back. Attributes and styles are kept per side in SideEdits,
 * while the XML tag, case option and condition mode stand once in ExtraEdits. An implementation
 * supplies the storage through GetEdits and GetExtras, and the methods named after a side forward
 * to the general ones that take a FindChangeSide.
 */
#pragma once

#include "FindChangeTypes.h"
#include "host/attribute/AttributeBossList.h"

/// On the format command: what it is to clear and set in the formats of one mode. It clears first, so whatever is both
/// cleared and set ends up set. A mark is never taken back.
class IFindChangeFormatCmdData : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x8406};

    // One value with two independent marks, which gives four cases: leave alone, clear, set, or
    // clear and then set. The value counts only when isSet is true; until then it is just the
    // default of its type.
    template <class T>
    struct Edit {
        T value{};
        bool isSet = false;
        bool isCleared = false;
    };

    struct SideEdits {
        // Class IDs are enough here, since clearing needs no value. A class that is listed here
        // and is also in `attributes` ends up with the value from `attributes`.
        std::vector<ClassID> attributesToClear;
        bool reset = false;  ///< clears the whole attribute list
        AttributeBossList attributes;
        // Indexed by FormatStyleKind, so character is 0, paragraph 1 and object 2; a new kind
        // needs kStyleKindCount raised with it.
        Edit<UID> styles[kStyleKindCount];
    };

    /// What only the change side has.
    struct ExtraEdits {
        Edit<ZQString> xmlTag;
        Edit<ZQString> caseOption;
        // Holds a ChangeConditionMode as a plain integer. The default 0 equals kReplaceConditions,
        // so only isSet tells a request to replace from no request.
        Edit<int32_t> condMode;
    };

    /// The database of the lists and styles. Set it first: without one they assert and are not taken.
    virtual IDataBase* GetTargetDB() const = 0;
    // One database serves both sides, because a UID means something only within its database.
    virtual void SetTargetDB(IDataBase* database) = 0;

    virtual const SideEdits& GetEdits(FindChangeSide side) const = 0;
    virtual const ExtraEdits& GetExtras() const = 0;
    // The kind is used as an array index without a check, so it must be one of the three. The
    // result refers into the stored edits and is no copy.
    const Edit<UID>& GetStyle(FindChangeSide side, FormatStyleKind kind) const { return GetEdits(side).styles[kind]; }

    // GetFindAttributes and GetChangeAttributes return the address of the stored list, so they do
    // not give nil; a side without attributes shows an empty list.
    virtual void SetAttributes(FindChangeSide side, const AttributeBossList* list) = 0;
    // Concerns the attribute list alone. To empty a side completely, call ClearStyle for each of
    // the three kinds as well.
    virtual void Reset(FindChangeSide side) = 0;
    virtual void AddAttributeToClear(FindChangeSide side, ClassID attribute) = 0;
    virtual void SetStyle(FindChangeSide side, FormatStyleKind kind, UID style) = 0;
    // The order of calls does not matter: SetStyle followed by ClearStyle leaves both marks, and
    // the style still ends up set.
    virtual void ClearStyle(FindChangeSide side, FormatStyleKind kind) = 0;

    const ZQString& GetChangeXMLTag() const { return GetExtras().xmlTag.value; }
    bool IsChangeXMLTagSet() const { return GetExtras().xmlTag.isSet; }
    bool IsChangeXMLTagCleared() const { return GetExtras().xmlTag.isCleared; }
    virtual void SetChangeXMLTag(const ZQString& value) = 0;
    virtual void ClearChangeXMLTag() = 0;

    const ZQString& GetChangeCaseOption() const { return GetExtras().caseOption.value; }
    bool IsChangeCaseOptionSet() const { return GetExtras().caseOption.isSet; }
    bool IsChangeCaseOptionCleared() const { return GetExtras().caseOption.isCleared; }
    virtual void SetChangeCaseOption(const ZQString& value) = 0;
    virtual void ClearChangeCaseOption() = 0;

    // Gives 0 when no mode was set, so ask IsChangeCondModeSet first.
    int32_t GetChangeCondMode() const { return GetExtras().condMode.value; }
    bool IsChangeCondModeSet() const { return GetExtras().condMode.isSet; }
    bool IsChangeCondModeCleared() const { return GetExtras().condMode.isCleared; }
    virtual void SetChangeCondMode(int32_t value) = 0;
    virtual void ClearChangeCondMode() = 0;

    // The find side by name.
    const AttributeBossList* GetFindAttributes() const { return &GetEdits(kFindSide).attributes; }
    void SetFindAttributes(const AttributeBossList* list) { SetAttributes(kFindSide, list); }
    bool GetResetFind() const { return GetEdits(kFindSide).reset; }
    void ResetFind() { Reset(kFindSide); }
    const std::vector<ClassID>& GetFindAttributesToClear() const { return GetEdits(kFindSide).attributesToClear; }
    void AddFindAttributeToClear(ClassID attribute) { AddAttributeToClear(kFindSide, attribute); }
    // Ask IsFindCharStyleSet before using this UID, as a style that is only cleared has no value
    // to offer.
    UID GetFindCharStyle() const { return GetStyle(kFindSide, kCharStyleKind).value; }
    bool IsFindCharStyleSet() const { return GetStyle(kFindSide, kCharStyleKind).isSet; }
    bool IsFindCharStyleCleared() const { return GetStyle(kFindSide, kCharStyleKind).isCleared; }
    void SetFindCharStyle(UID style) { SetStyle(kFindSide, kCharStyleKind, style); }
    void ClearFindCharStyle() { ClearStyle(kFindSide, kCharStyleKind); }
    UID GetFindParaStyle() const { return GetStyle(kFindSide, kParaStyleKind).value; }
    bool IsFindParaStyleSet() const { return GetStyle(kFindSide, kParaStyleKind).isSet; }
    bool IsFindParaStyleCleared() const { return GetStyle(kFindSide, kParaStyleKind).isCleared; }
    void SetFindParaStyle(UID style) { SetStyle(kFindSide, kParaStyleKind, style); }
    void ClearFindParaStyle() { ClearStyle(kFindSide, kParaStyleKind); }
    UID GetFindObjectStyle() const { return GetStyle(kFindSide, kObjectStyleKind).value; }
    bool IsFindObjectStyleSet() const { return GetStyle(kFindSide, kObjectStyleKind).isSet; }
    bool IsFindObjectStyleCleared() const { return GetStyle(kFindSide, kObjectStyleKind).isCleared; }
    void SetFindObjectStyle(UID style) { SetStyle(kFindSide, kObjectStyleKind, style); }
    void ClearFindObjectStyle() { ClearStyle(kFindSide, kObjectStyleKind); }

    // The change side by name.
    const AttributeBossList* GetChangeAttributes() const { return &GetEdits(kChangeSide).attributes; }
    void SetChangeAttributes(const AttributeBossList* list) { SetAttributes(kChangeSide, list); }
    bool GetResetChange() const { return GetEdits(kChangeSide).reset; }
    void ResetChange() { Reset(kChangeSide); }
    const std::vector<ClassID>& GetChangeAttributesToClear() const { return GetEdits(kChangeSide).attributesToClear; }
    void AddChangeAttributeToClear(ClassID attribute) { AddAttributeToClear(kChangeSide, attribute); }
    // Reads the change side's own entry, so marks made on the find character style do not show
    // here.
    UID GetChangeCharStyle() const { return GetStyle(kChangeSide, kCharStyleKind).value; }
    bool IsChangeCharStyleSet() const { return GetStyle(kChangeSide, kCharStyleKind).isSet; }
    bool IsChangeCharStyleCleared() const { return GetStyle(kChangeSide, kCharStyleKind).isCleared; }
    void SetChangeCharStyle(UID style) { SetStyle(kChangeSide, kCharStyleKind, style); }
    void ClearChangeCharStyle() { ClearStyle(kChangeSide, kCharStyleKind); }
    UID GetChangeParaStyle() const { return GetStyle(kChangeSide, kParaStyleKind).value; }
    bool IsChangeParaStyleSet() const { return GetStyle(kChangeSide, kParaStyleKind).isSet; }
    bool IsChangeParaStyleCleared() const { return GetStyle(kChangeSide, kParaStyleKind).isCleared; }
    void SetChangeParaStyle(UID style) { SetStyle(kChangeSide, kParaStyleKind, style); }
    void ClearChangeParaStyle() { ClearStyle(kChangeSide, kParaStyleKind); }
    UID GetChangeObjectStyle() const { return GetStyle(kChangeSide, kObjectStyleKind).value; }
    bool IsChangeObjectStyleSet() const { return GetStyle(kChangeSide, kObjectStyleKind).isSet; }
    bool IsChangeObjectStyleCleared() const { return GetStyle(kChangeSide, kObjectStyleKind).isCleared; }
    void SetChangeObjectStyle(UID style) { SetStyle(kChangeSide, kObjectStyleKind, style); }
    void ClearChangeObjectStyle() { ClearStyle(kChangeSide, kObjectStyleKind); }
};
