/*
 * Stores find and change options and converts attribute lists and styles between a caller's
 * database and the one in which the options keep them. Methods that take a mode check it before it
 * is used as an index, and edits go through Store or EditStoredList, which call PreDirty first.
 * Lists and styles have a place only once LoadFromAttributeDatabase has found a database; until
 * then they read as empty and setting them does nothing. SetAllOptions and ResetAll are built from
 * the single setters, whereas ReadWrite moves fields straight to or from a stream.
 */
#include "options/CFindChangeOptions.h"

#include "IFCUniversalAttrUIDDB.h"
#include "host/core/Assert.h"
#include "host/core/IZQStream.h"
#include "host/core/Locale.h"
#include "host/core/StringUtils.h"
#include "host/text/IArabicSearchOptions.h"
#include "options/FormatConversion.h"
#include "options/OptionStrings.h"

namespace {

// Callers index arrays with the mode, so they test it here first; for a mode that fails, getters
// fall back to a default and setters do nothing.
bool CheckMode(FindChangeSearchMode mode) {
    return IsSearchMode(mode) || Assert(false, "Invalid search mode");
}

bool GetDefaultFlag(IFindChangeOptions::Flag flag) {
    using enum IFindChangeOptions::Flag;
    return flag == kKanaSensitive || flag == kWidthSensitive || flag == kIncludeFootnotes;
}

FindChangeCharType GetDefaultCharType(FindChangeSide side) {
    if (WLocaleSetting::GetLocale().kind == LocaleKind::kMiddleEastern) {
        return side == kFindSide ? kCharTypeWesternArabicDigits : kCharTypeArabicIndicDigits;
    }
    return side == kFindSide ? kCharTypeHalfWidthKatakana : kCharTypeFullWidthKatakana;
}

/// What an option without a value of its own reads as. Being constant, it can be shared by all options and threads.
template <class T>
const T& Empty() {
    static const T kEmpty{};
    return kEmpty;
}

template <class SideOptions>
auto& StringOf(SideOptions& options, FindChangeSearchMode mode) {
    // Grep has its own text. The other modes share one, so what is set in kTextSearchMode is also
    // read in kGlyphSearchMode.
    return mode == kGrepSearchMode ? options.grepString : options.sharedString;
}

// The stream carries 16 bits, so values must lie between -32768 and 32767. The result is assigned
// only on reading, so that writing leaves the field untouched.
template <class Number>
void XferAsInt16(IZQStream& stream, Number& number) {
    auto narrow = static_cast<int16_t>(number);
    stream.XferInt16(narrow);
    if (stream.IsReading()) number = static_cast<Number>(narrow);
}

}  // namespace

CFindChangeOptions::CFindChangeOptions(IZQUnknown* boss) : CZQUnknown(boss) {
    for (ModeOptions& mode : fModes) {
        for (int32_t flag = 0; flag < kFlagCount; ++flag) mode.flags[flag] = GetDefaultFlag(static_cast<Flag>(flag));
    }
    for (const Side side : {kFindSide, kChangeSide}) fSides[side].charType = GetDefaultCharType(side);
}

void CFindChangeOptions::SetSearchMode(Mode mode) {
    if (CheckMode(mode)) Store(fSearchMode, mode);
}

bool CFindChangeOptions::GetFlag(Flag flag, Mode mode) const {
    return CheckMode(mode) ? fModes[mode].flags[flag] : GetDefaultFlag(flag);
}

void CFindChangeOptions::SetFlag(Flag flag, bool on, Mode mode) {
    if (CheckMode(mode)) Store(fModes[mode].flags[flag], on);
}

FindChangeScope CFindChangeOptions::GetScope(Mode mode) const {
    return CheckMode(mode) ? fModes[mode].scope : kDefaultScope;
}

void CFindChangeOptions::SetScope(FindChangeScope scope, Mode mode) {
    if (CheckMode(mode)) Store(fModes[mode].scope, scope);
}

const WideString& CFindChangeOptions::GetString(Side side, Mode mode) const {
    return CheckMode(mode) ? StringOf(fSides[side], mode) : Empty<WideString>();
}

void CFindChangeOptions::SetString(Side side, const WideString& text, Mode mode) {
    if (!CheckMode(mode)) return;
    WideString& stored = StringOf(fSides[side], mode);
    // The text is compared here as given, so that a string read back and set again is not parsed a
    // second time. Store compares again after cleaning, so that text differing only in removed
    // characters changes nothing.
    if (text == stored) return;

    WideString cleaned = text;
    if (side == kChangeSide) {
        FilterControlCharacters(cleaned);
    } else {
        if (mode == kGrepSearchMode) cleaned = StringUtils::ParseForEmbeddedCharacters(text);
        RemoveByteOrderMarks(cleaned);
    }
    Store(stored, cleaned);
}

const CFindChangeOptions::ChangeExtras& CFindChangeOptions::GetExtras(Mode mode) const {
    return CheckMode(mode) ? fExtras[ModeGroupOf(mode)] : Empty<ChangeExtras>();
}

void CFindChangeOptions::SetChangeXMLTag(const ZQString& tag, Mode mode) {
    if (CheckMode(mode)) Store(fExtras[ModeGroupOf(mode)].xmlTag, tag);
}

void CFindChangeOptions::SetChangeCaseOption(const ZQString& option, Mode mode) {
    if (CheckMode(mode)) Store(fExtras[ModeGroupOf(mode)].caseOption, option);
}

void CFindChangeOptions::SetChangeCondMode(int32_t value, Mode mode) {
    if (CheckMode(mode)) Store(fExtras[ModeGroupOf(mode)].condMode, value);
}

bool CFindChangeOptions::HasFormats(Mode mode) const {
    return CheckMode(mode) && fFormats;
}

// fFormats is used unchecked, so callers must have tested it. PreDirty runs at once: ask for the
// list only when about to edit it.
AttributeBossList& CFindChangeOptions::EditStoredList(Side side, Mode mode) {
    AttributeBossList& stored = fFormats->GetAttributes(side, mode);
    PreDirty(this, stored);
    return stored;
}

// The result points into the stored lists or into the cache for this side and mode. The cache is
// not kept per target, so a call for another database may replace a list got earlier; copy the
// first to use both.
const AttributeBossList* CFindChangeOptions::GetAttributes(Side side, IDataBase* target, Mode mode,
                                                           WhenMissing whenMissing) const {
    if (!HasFormats(mode)) return &Empty<AttributeBossList>();
    const AttributeBossList& stored = fFormats->GetAttributes(side, mode);
    if (target == fUIDAttrDB) return &stored;
    if (!Assert(target, "targetDB")) return nullptr;

    AttributeBossList& cache = fConvertedLists[side][mode];
    // If the cache still holds something, an empty stored list goes on to the conversion, so that
    // the old contents can be replaced.
    if (stored.IsEmpty() && cache.IsEmpty()) return &cache;
    AttributeBossList converted = ConvertFormatList(fUIDAttrDB, stored, target, mode, whenMissing);
    // An unchanged list stays in place, so that a caller may go on reading it while a callee asks for it again.
    if (!converted.IsEqual(cache)) cache = std::move(converted);
    return &cache;
}

void CFindChangeOptions::SetAttributes(Side side, const AttributeBossList* list, IDataBase* source, Mode mode) {
    if (!list || !Assert(source, "targetDB") || !HasFormats(mode) || list->IsEmpty()) return;
    const AttributeBossList converted = ConvertFormatList(source, *list, fUIDAttrDB, mode, WhenMissing::kImport);
    AttributeBossList& stored = EditStoredList(side, mode);
    // The attributes named in the incoming list are cleared first, so that one lost in conversion
    // does not live on with its former value. Other stored attributes stay: this merges and does
    // not replace.
    if (source != fUIDAttrDB) stored.ClearOverrides(*list);
    stored.ApplyAttributes(converted);
}

void CFindChangeOptions::ClearAttribute(Side side, ClassID attribute, Mode mode) {
    if (HasFormats(mode)) EditStoredList(side, mode).ClearOverride(attribute);
}

void CFindChangeOptions::ClearAttributes(Side side, Mode mode) {
    if (!CheckMode(mode)) return;
    // Testing for an empty list avoids a needless PreDirty. What follows runs even without
    // formats, because the tag and case option are kept in this object.
    if (fFormats && !fFormats->GetAttributes(side, mode).IsEmpty()) EditStoredList(side, mode).ClearAllOverrides();
    if (side == kFindSide) return;
    if (mode == kTextSearchMode || mode == kGrepSearchMode || mode == kTransliterateSearchMode) ClearChangeXMLTag(mode);
    if (mode == kTextSearchMode) ClearChangeCaseOption(mode);
}

UID CFindChangeOptions::GetStyle(Side side, FormatStyleKind kind, IDataBase* target, Mode mode,
                                 WhenMissing whenMissing) const {
    if (!HasFormats(mode)) return kInvalidUID;
    const UID stored = fFormats->GetStyle(side, kind, mode);
    return Assert(target, "targetDB") ? ConvertFormatStyle({fUIDAttrDB, stored}, target, whenMissing) : stored;
}

void CFindChangeOptions::SetStyle(Side side, FormatStyleKind kind, UID style, IDataBase* source, Mode mode) {
    if (!source || !HasFormats(mode)) return;
    Store(fFormats->GetStyle(side, kind, mode), ConvertFormatStyle({source, style}, fUIDAttrDB, WhenMissing::kImport));
}

void CFindChangeOptions::ClearStyle(Side side, FormatStyleKind kind, Mode mode) {
    // SetStyle does nothing for a null source, so the options' own database is passed even though
    // there is no style to convert.
    SetStyle(side, kind, kInvalidUID, fUIDAttrDB, mode);
}

// Transliteration and colour searches need no criteria and always pass. kObjectSearchMode meets
// none of these tests and gives false.
bool CFindChangeOptions::HasFindCriteria(IDataBase* database, Mode mode) const {
    if (mode == kTextSearchMode || mode == kGrepSearchMode) return HasTextCriteria(database, mode);
    if (mode == kGlyphSearchMode) return GetFindGlyphID() != kNoGlyph;
    return mode == kTransliterateSearchMode || mode == kColorSearchMode;
}

// Stored formats must reach `database` in full. Two attributes and a character style count as 3;
// if the style has no counterpart there, the count is 2 and the answer is false, whatever the find
// string holds. The string decides only when no formats are stored. A null `database` skips the
// comparison.
bool CFindChangeOptions::HasTextCriteria(IDataBase* database, Mode mode) const {
    const auto countCriteriaIn = [&](IDataBase* target) {
        return GetFindAttributes(target, mode)->CountBosses() + (GetFindCharStyle(target, mode) ? 1 : 0) +
               (GetFindParaStyle(target, mode) ? 1 : 0);
    };
    const int32_t stored = countCriteriaIn(fUIDAttrDB);
    if (stored == 0) return !GetFindString(mode).empty();
    return !database || countCriteriaIn(database) >= stored;
}

// Values kept without a mode, such as glyph IDs and character types, change for all modes.
// `options.database` must be given for lists and styles to be stored. The object type, ROS data
// and condition mode are left alone.
void CFindChangeOptions::SetAllOptions(const AllOptions& options) {
    const Mode mode = options.mode;
    if (!CheckMode(mode)) return;
    for (int32_t flag = 0; flag < kFlagCount; ++flag) SetFlag(static_cast<Flag>(flag), options.flags[flag], mode);
    SetGrep(options.grep);
    SetSearchMode(mode);
    SetFindChangeMode(options.findChangeMode);
    SetFindCharType(options.findCharType);
    SetReplaceCharType(options.replaceCharType);
    SetScope(options.scope, mode);
    for (const Side side : {kFindSide, kChangeSide}) {
        const AllOptions::OfSide& values = options.sides[side];
        // Copied, because it may be the very list that is about to be cleared.
        const AttributeBossList attributes = values.attributes ? *values.attributes : AttributeBossList();
        SetString(side, values.text, mode);
        // Clearing first turns the merge in SetAttributes into a replacement; null attributes
        // leave the list empty.
        ClearAttributes(side, mode);
        if (values.attributes) SetAttributes(side, &attributes, options.database, mode);
        SetStyle(side, kCharStyleKind, values.charStyle, options.database, mode);
        SetStyle(side, kParaStyleKind, values.paraStyle, options.database, mode);
        SetGlyphID(side, values.glyphID);
    }
}

void CFindChangeOptions::ResetAll() {
    AllOptions defaults;
    defaults.findCharType = GetDefaultCharType(kFindSide);
    defaults.replaceCharType = GetDefaultCharType(kChangeSide);
    // Needed to reset the styles, since SetStyle ignores a null source even for kInvalidUID.
    defaults.database = fUIDAttrDB;
    for (int32_t flag = 0; flag < kFlagCount; ++flag) defaults.flags[flag] = GetDefaultFlag(static_cast<Flag>(flag));

    for (const Mode mode :
         {kTextSearchMode, kGrepSearchMode, kGlyphSearchMode, kObjectSearchMode, kTransliterateSearchMode}) {
        defaults.mode = mode;
        // Assigned on each pass because `defaults` is reused: off for transliteration, on for the
        // other four modes.
        defaults.flags[kWidthSensitive] = mode != kTransliterateSearchMode;
        SetAllOptions(defaults);
    }
    if (const InterfacePtr<IArabicSearchOptions> addIn{this}) addIn->Reset();
    // Each SetAllOptions also selected its own mode, so without this kTransliterateSearchMode
    // would stay selected.
    SetSearchMode(kTextSearchMode);
}

void CFindChangeOptions::EnsureInitialised() {
    // The flag is set before loading, so there is a single attempt: a load that finds no database
    // is not repeated here, and a nested call returns at once.
    if (!std::exchange(fInitialised, true)) LoadFromAttributeDatabase();
}

void CFindChangeOptions::LoadFromAttributeDatabase() {
    const InterfacePtr<IFCUniversalAttrUIDDB> formats = QueryUniversalAttrDB();
    if (!formats) return;
    if (!formats->IsValid()) formats->Initialize();
    fUIDAttrDB = formats->GetScrapDataBase();
    fFormats = fUIDAttrDB ? formats.get() : nullptr;

    const InterfacePtr<IFCUniversalAttrUIDDB> temporary = QueryTmpUniversalAttrDB();
    if (temporary && !temporary->IsValid()) temporary->Initialize();
}

// The same calls read and write, so their order is the stored layout and must be kept. Fields are
// filled without PreDirty. The search mode, glyph IDs, ROS data, extras and formats are not in the
// stream.
void CFindChangeOptions::ReadWrite(IZQStream& stream, ImplementationID) {
    const auto xferFlags = [&](ModeOptions& mode, std::initializer_list<Flag> flags) {
        for (const Flag flag : flags) stream.XferBool(mode.flags[flag]);
    };
    const auto includeFlags = {kIncludeMasterPages, kIncludeLockedStoriesForFind, kIncludeLockedLayersForFind,
                               kIncludeHiddenLayers, kIncludeFootnotes};

    ModeOptions& text = fModes[kTextSearchMode];
    xferFlags(text, {kCaseSensitive, kEntireWord});
    XferAsInt16(stream, text.scope);
    for (SideOptions& side : fSides) stream.XferString(side.sharedString);
    xferFlags(text, {kWidthSensitive, kKanaSensitive});
    XferAsInt16(stream, fFindChangeMode);
    for (SideOptions& side : fSides) XferAsInt16(stream, side.charType);
    stream.XferBool(fGrep);
    xferFlags(text, includeFlags);

    // Each of these modes takes nine flags and a 16-bit scope, in the order of the enumeration.
    // Adding or moving a mode shifts everything after it in the stream.
    for (int32_t mode = kGrepSearchMode; mode < kSearchModeCount; ++mode) {
        xferFlags(fModes[mode], {kCaseSensitive, kEntireWord, kWidthSensitive, kKanaSensitive});
        xferFlags(fModes[mode], includeFlags);
        XferAsInt16(stream, fModes[mode].scope);
    }
    for (SideOptions& side : fSides) stream.XferString(side.grepString);
    XferAsInt16(stream, fObjectType);
}

void CleanUpAttributeDatabases(const IZQUnknown* boss) {
    for (const ZQIID iid : {IID_IFCUNIVERSALATTRUIDDB, IID_ITMPFCUNIVERSALATTRUIDDB}) {
        const InterfacePtr<IFCUniversalAttrUIDDB> database(boss, iid);
        if (database && database->IsValid()) database->Cleanup();
    }
}
