#pragma once

#include "FindChangeTypes.h"
#include "host/attribute/AttributeBossList.h"

inline constexpr ZQIID IID_IFINDCHANGEFORMATDATA{0x8408};

/// On the session's preferences: the formats as the host's panel holds them, in one database. No search reads them.
/// GREP and transliterate have a copy of everything but the object styles, and the object mode has its own attribute
/// lists. Otherwise the modes share one copy.
class IFindChangeFormatData : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IFINDCHANGEFORMATDATA;

    using Mode = FindChangeSearchMode;

    virtual int32_t GetIntValue() const = 0;
    virtual void SetIntValue(int32_t value) = 0;
    virtual IDataBase* GetTargetDB() const = 0;
    virtual void SetTargetDB(IDataBase* database) = 0;

    virtual const AttributeBossList& GetAttributes(FindChangeSide side, Mode mode) const = 0;
    /// Replaces the list; nil empties it. The styles stay.
    virtual void SetAttributes(FindChangeSide side, const AttributeBossList* list, Mode mode) = 0;
    virtual UID GetStyle(FindChangeSide side, FormatStyleKind kind, Mode mode) const = 0;
    virtual void SetStyle(FindChangeSide side, FormatStyleKind kind, UID style, Mode mode) = 0;

    virtual const ZQString& GetChangeXMLTag(Mode mode) const = 0;
    virtual void SetChangeXMLTag(const ZQString& tag, Mode mode) = 0;
    virtual const ZQString& GetChangeCaseOption(Mode mode) const = 0;
    virtual void SetChangeCaseOption(const ZQString& option, Mode mode) = 0;
    virtual int32_t GetChangeCondMode(Mode mode) const = 0;
    virtual void SetChangeCondMode(int32_t value, Mode mode) = 0;

    // The find side by name.
    const AttributeBossList* GetFindAttributes(Mode mode) const { return &GetAttributes(kFindSide, mode); }
    void SetFindAttributes(const AttributeBossList* list, Mode mode) { SetAttributes(kFindSide, list, mode); }
    void ClearFindFormat(Mode mode) { SetAttributes(kFindSide, nullptr, mode); }
    UID GetFindCharStyle(Mode mode) const { return GetStyle(kFindSide, kCharStyleKind, mode); }
    void SetFindCharStyle(UID style, Mode mode) { SetStyle(kFindSide, kCharStyleKind, style, mode); }
    UID GetFindParaStyle(Mode mode) const { return GetStyle(kFindSide, kParaStyleKind, mode); }
    void SetFindParaStyle(UID style, Mode mode) { SetStyle(kFindSide, kParaStyleKind, style, mode); }
    UID GetFindObjectStyle() const { return GetStyle(kFindSide, kObjectStyleKind, kObjectSearchMode); }
    void SetFindObjectStyle(UID style) { SetStyle(kFindSide, kObjectStyleKind, style, kObjectSearchMode); }

    // The change side by name.
    const AttributeBossList* GetChangeAttributes(Mode mode) const { return &GetAttributes(kChangeSide, mode); }
    void SetChangeAttributes(const AttributeBossList* list, Mode mode) { SetAttributes(kChangeSide, list, mode); }
    void ClearChangeFormat(Mode mode) { SetAttributes(kChangeSide, nullptr, mode); }
    UID GetChangeCharStyle(Mode mode) const { return GetStyle(kChangeSide, kCharStyleKind, mode); }
    void SetChangeCharStyle(UID style, Mode mode) { SetStyle(kChangeSide, kCharStyleKind, style, mode); }
    UID GetChangeParaStyle(Mode mode) const { return GetStyle(kChangeSide, kParaStyleKind, mode); }
    void SetChangeParaStyle(UID style, Mode mode) { SetStyle(kChangeSide, kParaStyleKind, style, mode); }
    UID GetChangeObjectStyle() const { return GetStyle(kChangeSide, kObjectStyleKind, kObjectSearchMode); }
    void SetChangeObjectStyle(UID style) { SetStyle(kChangeSide, kObjectStyleKind, style, kObjectSearchMode); }
};
