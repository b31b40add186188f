/*
 * Writes the find/change options of one search mode as the XML that the panel readers take in.
 * Each writer class implements WriteDescription from shared helpers: first its strings, numbers or
 * glyphs, with the option flags and formats following where the mode has them. The helpers return
 * whether the attributes they tried could be named, and that answer is passed up to the caller of
 * WriteDescription. A false answer does not stop the writing, so the remaining elements are still
 * put out. An element name changed here has to change in the readers too, because they match
 * elements by name.
 */
#include <algorithm>

#include "TextStriderImplementationIDs.h"
#include "host/attribute/TextAttributeIDs.h"
#include "plugins/FactoryRecord.h"
#include "queries/FCQueryXMLHeaderWriter.h"
#include "queries/QueryAttributes.h"
#include "queries/QueryFormatSettings.h"
#include "queries/SavedQueryXMLNames.h"

// The six panel writers: what each mode puts into "Description".

namespace Names = SavedQueryXMLNames;

namespace {

using Options = IFindChangeOptions;

// Lists and styles are taken in the workspace's database, where the codecs name what they refer to. What only a
// document has is brought along, so that a query never loses a criterion and silently finds more.
constexpr WhenMissing kBringAlong = WhenMissing::kImport;

void WriteValueElement(IXMLOutStream& stream, const WideString& elementName, const WideString& value) {
    // The readers look for strings and numbers under this same attribute name.
    stream.WriteElement(elementName, {{Names::kValue, value}});
}

void WriteNumberElement(IXMLOutStream& stream, const WideString& elementName, int32_t value) {
    WriteValueElement(stream, elementName, NumberText(value));
}

void WriteStrings(IXMLOutStream& stream, const Options& options, FindChangeSearchMode mode,
                  const WideString& findElement, const WideString& replaceElement) {
    // Written even when empty, so that loading the query replaces a string left over from an
    // earlier search.
    WriteValueElement(stream, findElement, options.GetString(kFindSide, mode));
    WriteValueElement(stream, replaceElement, options.GetString(kChangeSide, mode));
}

const WideString& FormatElementOf(FindChangeSide side) {
    return side == kFindSide ? Names::kFindFormatSettings : Names::kReplaceFormatSettings;
}

AttributeBossList GetAttributesOf(const Options& options, FindChangeSide side, FindChangeSearchMode mode) {
    const AttributeBossList* list = options.GetAttributes(side, GetWorkspaceDataBase(), mode, kBringAlong);
    // A null list means no criteria and becomes an empty list, so callers can loop without a test.
    // The result is a copy and stays valid whatever is asked of the options afterwards.
    return list ? *list : AttributeBossList();
}

UIDRef GetStyleOf(const Options& options, FindChangeSide side, FormatStyleKind kind, FindChangeSearchMode mode) {
    IDataBase* workspace = GetWorkspaceDataBase();
    // The UID is only meaningful together with the database it was fetched for, so the two are
    // returned as a pair. Callers take a UID of zero to mean that no style is set.
    return {workspace, options.GetStyle(side, kind, workspace, mode, kBringAlong)};
}

/// False when an attribute refers to what cannot be named, or is of a kind that nothing writes: either way the query
/// would load without it, and find more than the options do.
bool ExportAttributes(IXMLOutStream& stream, const AttributeBossList& list, const WideString& elementName,
                      AttributeHandlers handlers) {
    bool named = true;
    for (int32_t index = 0; index < list.CountBosses(); ++index) {
        // The export stands to the left of the && so that it runs for every attribute. With the
        // operands swapped, the first failure would stop the writing: of three attributes whose
        // second cannot be named, the third would be missing from the file. As it stands, the
        // first and third are written and the result is false.
        named = ExportAttribute(stream, list, index, elementName, handlers) == AttributeExport::kWritten && named;
    }
    return named;
}

/// The format of the text, GREP and transliterate modes.
bool WriteTextFormatSettings(IXMLOutStream& stream, const Options& options, FindChangeSide side,
                             FindChangeSearchMode mode) {
    // Opens the element that encloses the format; it has to be matched by the Pop below, so an
    // early return in between would leave the XML unbalanced.
    stream.Push(FormatElementOf(side));
    const bool named = ExportAttributes(stream, GetAttributesOf(options, side, mode), Names::kTextAttribute,
                                        AttributeHandlers::kWithFallback);
    if (const UIDRef style = GetStyleOf(options, side, kCharStyleKind, mode); style.GetUID()) {
        // The last argument tells the two kinds of style apart: true for a character style, false
        // for a paragraph style. Both use the element name of the attributes, so the kind has to
        // be written with them.
        WriteTextStyleElement(stream, style, Names::kTextAttribute, true);
    }
    if (const UIDRef style = GetStyleOf(options, side, kParaStyleKind, mode); style.GetUID()) {
        WriteTextStyleElement(stream, style, Names::kTextAttribute, false);
    }
    // Tag, case option and condition mode belong to the change side alone. The first two are left
    // out when empty, while the condition mode is written in any case.
    if (side == kChangeSide) {
        if (const ZQString& tag = options.GetChangeXMLTag(mode); !tag.empty()) {
            WriteXMLTagElement(stream, ToWide(tag), Names::kTextAttribute);
        }
        if (const ZQString& option = options.GetChangeCaseOption(mode); !option.empty()) {
            WriteCaseOptionElement(stream, ToWide(option), Names::kTextAttribute);
        }
        WriteChangeCondModeElement(stream, options.GetChangeCondMode(mode), Names::kTextAttribute);
    }
    stream.Pop();
    return named;
}

bool WriteObjectFormatSettings(IXMLOutStream& stream, const Options& options, FindChangeSide side) {
    stream.Push(FormatElementOf(side));
    // The result covers the attributes only; the style element below does not affect it. Unlike
    // the text formats, these are exported without the fallback.
    const bool named = ExportAttributes(stream, GetAttributesOf(options, side, kObjectSearchMode),
                                        Names::kGraphicsAttribute, AttributeHandlers::kCodecOnly);
    if (const UIDRef style = GetStyleOf(options, side, kObjectStyleKind, kObjectSearchMode); style.GetUID()) {
        WriteObjectStyleElement(stream, style, Names::kGraphicsAttribute);
    }
    stream.Pop();
    return named;
}

/// A glyph of a CID font group needs no single font: the group stands for a family that cannot be named.
bool WriteGlyphFont(IXMLOutStream& stream, const Options& options, FindChangeSide side) {
    const AttributeBossList list = GetAttributesOf(options, side, kGlyphSearchMode);
    bool named = true;
    for (int32_t index = 0; index < list.CountBosses(); ++index) {
        // Only the font attribute is excused, and only while the side uses a font group. The
        // export is still tried, so a font that can be named is written. With the flag on, an
        // unnamed font leaves the result true; with it off, or for another attribute, the result
        // is false.
        const bool mayBeLeftOut = options.GetROSFlag(side) && list.GetClassN(index) == kTextAttrFontUIDBoss;
        if (ExportAttribute(stream, list, index, Names::kGlyphAttribute, AttributeHandlers::kCodecOnly) !=
                AttributeExport::kWritten &&
            !mayBeLeftOut) {
            named = false;
        }
    }
    return named;
}

bool WriteGlyph(IXMLOutStream& stream, const Options& options, FindChangeSide side) {
    stream.Push(side == kFindSide ? Names::kFindGlyph : Names::kReplaceGlyph);
    // The font comes before the group entry. The glyph reader copes with this by judging a missing
    // font only after it has seen all the entries.
    const bool named = WriteGlyphFont(stream, options, side);
    const ROSNames& names = options.GetROSNames(side);
    // Written even when no group is in use: the reader then finds a 0 and switches off a group
    // that an earlier query had turned on.
    stream.WriteElement(Names::kGlyphAttribute, {{Names::kType, Names::kRosInfo},
                                                 {Names::kIsRosFont, options.GetROSFlag(side) ? U"1" : U"0"},
                                                 {Names::kRegistry, ToWide(names.registry)},
                                                 {Names::kOrdering, ToWide(names.ordering)}});
    // The glyph reader takes only the ID from this entry; the index type and number are constants
    // that it does not look at.
    stream.WriteElement(Names::kGlyphAttribute, {{Names::kType, Names::kGlyphInfo},
                                                 {Names::kGType, U"gid"},
                                                 {Names::kGIndex, U"1"},
                                                 {Names::kValue, NumberText(options.GetGlyphID(side))}});
    stream.Pop();
    return named;
}

bool WriteTextFormats(IXMLOutStream& stream, const Options& options, FindChangeSearchMode mode) {
    // Kept in a variable so that the change side is written even if the find side could not be
    // named in full. Joining both calls with && would skip the second after a failure of the
    // first.
    const bool findNamed = WriteTextFormatSettings(stream, options, kFindSide, mode);
    return WriteTextFormatSettings(stream, options, kChangeSide, mode) && findNamed;
}

/// The colour mode's criteria, each under the name of its role.
struct ColorElement {
    ClassID attribute;
    const WideString& find;
    // A pointer, unlike the find name, because it may be null: the change side has no tint range.
    const WideString* change;
};

bool WriteColorFormatSettings(IXMLOutStream& stream, const Options& options, FindChangeSide side) {
    const ColorElement elements[] = {
        {kColorQuerySwatchBoss, Names::kFindColorValue, &Names::kReplaceColorValue},
        {kColorQueryTintBoss, Names::kFindTintValue, &Names::kReplaceTintValue},
        {kColorQueryTintFromBoss, Names::kFindTintLowerRangeValue, nullptr},
        {kColorQueryTintToBoss, Names::kFindTintUpperRangeValue, nullptr},
    };
    stream.Push(FormatElementOf(side));
    const AttributeBossList list = GetAttributesOf(options, side, kColorSearchMode);
    bool named = true;
    for (int32_t index = 0; index < list.CountBosses(); ++index) {
        // Looks the attribute up by its class. The table is needed because these elements are
        // named after their role, whereas the other modes use one element name for all attributes.
        const auto element = std::ranges::find(elements, list.GetClassN(index), &ColorElement::attribute);
        if (element == std::end(elements)) continue;
        // A null name marks a criterion without a counterpart on the change side. It is tested
        // before the export, so nothing is written for it and the name is not followed.
        const WideString* name = side == kFindSide ? &element->find : element->change;
        if (name &&
            ExportAttribute(stream, list, index, *name, AttributeHandlers::kCodecOnly) == AttributeExport::kUnnamed) {
            named = false;
        }
    }
    stream.Pop();
    return named;
}

class FCTextPanelQueryXMLWriter final : public FCQueryXMLHeaderWriter {
public:
    explicit FCTextPanelQueryXMLWriter(IZQUnknown* boss) : FCQueryXMLHeaderWriter(boss, kTextSearchMode) {}

private:
    bool WriteDescription(IXMLOutStream& stream, const Options& options) const override {
        // The reader recognises elements by name and not by position, so this order matters only
        // to someone reading the file.
        WriteStrings(stream, options, GetMode(), Names::kFindString, Names::kReplaceString);
        WriteOptionsElement(stream, options, GetMode());
        return WriteTextFormats(stream, options, GetMode());
    }
};

class FCGrepPanelQueryXMLWriter final : public FCQueryXMLHeaderWriter {
public:
    explicit FCGrepPanelQueryXMLWriter(IZQUnknown* boss) : FCQueryXMLHeaderWriter(boss, kGrepSearchMode) {}

private:
    bool WriteDescription(IXMLOutStream& stream, const Options& options) const override {
        WriteStrings(stream, options, GetMode(), Names::kFindExpression, Names::kReplaceExpression);
        WriteOptionsElement(stream, options, GetMode());
        return WriteTextFormats(stream, options, GetMode());
    }
};

class FCGlyphPanelQueryXMLWriter final : public FCQueryXMLHeaderWriter {
public:
    explicit FCGlyphPanelQueryXMLWriter(IZQUnknown* boss) : FCQueryXMLHeaderWriter(boss, kGlyphSearchMode) {}

private:
    bool WriteDescription(IXMLOutStream& stream, const Options& options) const override {
        const bool findNamed = WriteGlyph(stream, options, kFindSide);
        // Both glyphs are written before the answers are combined, so a font that cannot be named
        // on the find side does not cost the file its change glyph.
        const bool changeNamed = WriteGlyph(stream, options, kChangeSide);
        WriteOptionsElement(stream, options, GetMode());
        return findNamed && changeNamed;
    }
};

class FCObjectPanelQueryXMLWriter final : public FCQueryXMLHeaderWriter {
public:
    explicit FCObjectPanelQueryXMLWriter(IZQUnknown* boss) : FCQueryXMLHeaderWriter(boss, kObjectSearchMode) {}

private:
    bool WriteDescription(IXMLOutStream& stream, const Options& options) const override {
        // The object type is shared with the colour mode and is asked for without a mode, unlike
        // the scope there.
        WriteNumberElement(stream, Names::kObjectType, options.GetObjectType());
        WriteOptionsElement(stream, options, GetMode());
        const bool findNamed = WriteObjectFormatSettings(stream, options, kFindSide);
        return WriteObjectFormatSettings(stream, options, kChangeSide) && findNamed;
    }
};

class FCTransliteratePanelQueryXMLWriter final : public FCQueryXMLHeaderWriter {
public:
    explicit FCTransliteratePanelQueryXMLWriter(IZQUnknown* boss)
        : FCQueryXMLHeaderWriter(boss, kTransliterateSearchMode) {}

private:
    bool WriteDescription(IXMLOutStream& stream, const Options& options) const override {
        // Both types are written whatever their value, because the reader takes a missing one for
        // kCharTypeKanji and would overwrite the current choice with it.
        WriteNumberElement(stream, Names::kFindCharType, options.GetFindCharType());
        WriteNumberElement(stream, Names::kReplaceCharType, options.GetReplaceCharType());
        WriteOptionsElement(stream, options, GetMode());
        return WriteTextFormats(stream, options, GetMode());
    }
};

class FCColorPanelQueryXMLWriter final : public FCQueryXMLHeaderWriter {
public:
    explicit FCColorPanelQueryXMLWriter(IZQUnknown* boss) : FCQueryXMLHeaderWriter(boss, kColorSearchMode) {}

private:
    bool WriteDescription(IXMLOutStream& stream, const Options& options) const override {
        // The scope is written for this mode alone, and of the readers only the colour one takes
        // it in.
        WriteNumberElement(stream, Names::kScope, options.GetScope(GetMode()));
        WriteNumberElement(stream, Names::kObjectType, options.GetObjectType());
        WriteOptionsElement(stream, options, GetMode());
        const bool findNamed = WriteColorFormatSettings(stream, options, kFindSide);
        return WriteColorFormatSettings(stream, options, kChangeSide) && findNamed;
    }
};

// The panel readers have factory constants of the same names; the unnamed namespace gives each
// source file its own set and keeps them from clashing when linked.
const Factory<FCTextPanelQueryXMLWriter> kTextFactory(kFCTextPanelQueryXMLWriterImpl);
const Factory<FCGrepPanelQueryXMLWriter> kGrepFactory(kFCGrepPanelQueryXMLWriterImpl);
const Factory<FCGlyphPanelQueryXMLWriter> kGlyphFactory(kFCGlyphPanelQueryXMLWriterImpl);
const Factory<FCObjectPanelQueryXMLWriter> kObjectFactory(kFCObjectPanelQueryXMLWriterImpl);
const Factory<FCTransliteratePanelQueryXMLWriter> kTransliterateFactory(kFCTransliteratePanelQueryXMLWriterImpl);
const Factory<FCColorPanelQueryXMLWriter> kColorFactory(kFCColorPanelQueryXMLWriterImpl);

}  // namespace
