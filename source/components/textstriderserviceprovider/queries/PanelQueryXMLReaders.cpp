/*
 * Translates the elements of a saved query into find/change commands, with one reader class for
 * each search mode. The classes fill in hooks of CPanelQueryXMLReader: ReadElement handles one
 * element, ApplyHeldState sends what had to wait, and the colour reader also uses BeginReading and
 * EndReading. Simple values are sent as they are met, while formats and fonts are mostly gathered
 * in arrays indexed by side, so that a side missing from the file is still sent, as an empty one.
 * Problems are handed to Check, Fail and their relatives together with an element name, and the
 * code here carries on after them.
 */
#include <algorithm>
#include <iterator>

#include "TextStriderImplementationIDs.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/ISubject.h"
#include "host/core/Session.h"
#include "plugins/FactoryRecord.h"
#include "queries/CPanelQueryXMLReader.h"
#include "queries/SavedQueryXMLNames.h"

// The six panel readers: what each mode takes from "Description", and what it sends once the query is read.

namespace Names = SavedQueryXMLNames;

namespace {

ZQString NameOf(const IQXXMLDOMElement& element) {
    return ToUTF8(element.GetNodeName());
}

/// The reader of a mode with strings of its own and formats in the "TextAttribute" form. The formats are held back
/// until the query is read, and replace the mode's formats whole.
class CTextBasedPanelReader : public CPanelQueryXMLReader {
public:
    // A null element name means that the mode has no such string. The names are kept as pointers
    // and not copied, so they must refer to objects that outlive the reader, as the constants in
    // Names do.
    CTextBasedPanelReader(IZQUnknown* boss, FindChangeSearchMode mode, const WideString* findElement,
                          const WideString* replaceElement)
        : CPanelQueryXMLReader(boss, mode), fFindElement(findElement), fReplaceElement(replaceElement) {}

protected:
    /// An element that is neither an option, a string nor a format.
    virtual void ReadOtherElement(const IQXXMLDOMElement& /*element*/) {}

    // Both sides are sent, whether or not their elements were met; a side without one goes out as
    // a default TextFormatSettings. An override has to call this version, or the formats that were
    // read are lost.
    void ApplyHeldState() override { SendTextFormats(fFormats[kFindSide], fFormats[kChangeSide]); }

private:
    // Sealed here so that a derived reader cannot drop the shared elements by accident; it adds
    // its own through ReadOtherElement, which sees only what no branch above it has taken.
    void ReadElement(const IQXXMLDOMElement& element) final {
        const WideString& name = element.GetNodeName();
        if (name == Names::kFindChangeOptions) {
            // The pointer is tested before it is followed, because the transliterate reader passes
            // null for both names.
            ReadOptionFlags(element);
        } else if (fFindElement && name == *fFindElement) {
            SendString(element, kFindStringCmdBoss);
        } else if (fReplaceElement && name == *fReplaceElement) {
            SendString(element, kReplaceStringCmdBoss);
        } else if (name == Names::kFindFormatSettings) {
            // Assignment, not merging: if the file repeats the settings of a side, the last
            // element wins.
            fFormats[kFindSide] = ReadTextFormatSettings(element, kFindSide);
        } else if (name == Names::kReplaceFormatSettings) {
            fFormats[kChangeSide] = ReadTextFormatSettings(element, kChangeSide);
        } else {
            ReadOtherElement(element);
        }
    }

    void SendString(const IQXXMLDOMElement& element, ClassID command) {
        // Without a value attribute no command is sent and the current string stays. An empty
        // value is still a value: it is sent and replaces the string with an empty one.
        if (const WideString* value = element.FindAttribute(Names::kValue)) {
            Check(SendFindChangeStringCommand(command, *value, GetMode()), element.GetNodeName());
        }
    }

    const WideString* fFindElement;
    const WideString* fReplaceElement;
    // Indexed by FindChangeSide and filled during reading; ApplyHeldState is what sends it.
    TextFormatSettings fFormats[kSideCount];
};

class FCTextPanelQueryXMLReader final : public CTextBasedPanelReader {
public:
    explicit FCTextPanelQueryXMLReader(IZQUnknown* boss)
        : CTextBasedPanelReader(boss, kTextSearchMode, &Names::kFindString, &Names::kReplaceString) {}
};

class FCGrepPanelQueryXMLReader final : public CTextBasedPanelReader {
public:
    // GREP shares the string commands with the text mode, and GetMode tells them which string is
    // meant. Only the element names differ, so the text mode's names are not recognised here and
    // end in ReadOtherElement, which ignores them.
    explicit FCGrepPanelQueryXMLReader(IZQUnknown* boss)
        : CTextBasedPanelReader(boss, kGrepSearchMode, &Names::kFindExpression, &Names::kReplaceExpression) {}
};

/// The character types are held back with the formats, so a file that lacks one sets it to the first type.
class FCTransliteratePanelQueryXMLReader final : public CTextBasedPanelReader {
public:
    explicit FCTransliteratePanelQueryXMLReader(IZQUnknown* boss)
        : CTextBasedPanelReader(boss, kTransliterateSearchMode, nullptr, nullptr) {}

private:
    void ReadOtherElement(const IQXXMLDOMElement& element) override {
        const WideString& name = element.GetNodeName();
        // Maps the element's name to the member it fills; null stands for a name that this mode
        // does not know, which is skipped.
        int16_t* type = name == Names::kFindCharType      ? &fFindCharType
                        : name == Names::kReplaceCharType ? &fReplaceCharType
                                                          : nullptr;
        if (!type) return;
        // A number that cannot be read leaves the member as it was, which is kCharTypeKanji unless
        // an earlier element has set it.
        if (const std::optional<int16_t> number = ReadSmallNumber(element)) *type = *number;
    }

    void ApplyHeldState() override {
        // Both types are sent unconditionally. If the file gives only a find type of 3, the
        // commands carry 3 for the find side and kCharTypeKanji for the change side, whatever the
        // options held before.
        Check(SendFindChangeIntCommand(kFindCharacterTypeCmdBoss, fFindCharType, GetMode()), Names::kFindCharType);
        Check(SendFindChangeIntCommand(kReplaceCharacterTypeCmdBoss, fReplaceCharType, GetMode()),
              Names::kReplaceCharType);
        CTextBasedPanelReader::ApplyHeldState();
    }

    int16_t fFindCharType = kCharTypeKanji;
    int16_t fReplaceCharType = kCharTypeKanji;
};

/// Glyph IDs and CID font groups are sent as they are read; the fonts are held back.
class FCGlyphPanelQueryXMLReader final : public CPanelQueryXMLReader {
public:
    explicit FCGlyphPanelQueryXMLReader(IZQUnknown* boss) : CPanelQueryXMLReader(boss, kGlyphSearchMode) {}

private:
    void ReadElement(const IQXXMLDOMElement& element) override {
        if (element.GetNodeName() == Names::kFindChangeOptions) ReadOptionFlags(element);
        if (element.GetNodeName() == Names::kFindGlyph) ReadGlyph(element, kFindSide);
        if (element.GetNodeName() == Names::kReplaceGlyph) ReadGlyph(element, kChangeSide);
    }

    void ApplyHeldState() override {
        // Neither side is skipped: if the file had no glyph element for one, its empty attribute
        // list is sent. The item list holds no UIDs and only carries the workspace's database, and
        // the flag in IBoolData is true for the find side.
        for (const FindChangeSide side : {kFindSide, kChangeSide}) {
            const ErrorCode sent = SendOptionCommand(kFindChangeGlyphFontCmdBoss, GetMode(), [&](ICommand* command) {
                command->SetItemList(UIDList(GetWorkspaceDataBase()));
                InterfacePtr<IBoolData>(command)->Set(side == kFindSide);
                InterfacePtr<IAttributeListData>(command)->Set(fFonts[side]);
            });
            Check(sent, side == kFindSide ? Names::kFindGlyph : Names::kReplaceGlyph);
        }
    }

    void ReadGlyph(const IQXXMLDOMElement& glyph, FindChangeSide side) {
        AttributeBossList font;
        // A font that cannot be found is only noted here, because whether it matters depends on
        // the font group entry. The glyph writer puts that entry after the font, so the verdict
        // has to wait until the loop has ended.
        bool fontFailed = false;
        std::vector<MissingName> missingFonts;
        bool fromFontGroup = false;
        ForEachChildElement(glyph, [&](const IQXXMLDOMElement& entry) {
            if (entry.GetNodeName() != Names::kGlyphAttribute || !entry.GetAttributes()) return;
            const WideString* type = entry.FindAttribute(Names::kType);
            // An entry with a class ID is taken as an attribute before its type is looked at; the
            // type decides only for entries without one.
            if (entry.FindAttribute(Names::kClsId)) {
                ReadFontAttribute(entry, side, font, fontFailed, missingFonts, glyph.GetNodeName());
            } else if (type && *type == Names::kGlyphInfo) {
                ReadGlyphID(entry, side);
            } else if (type && *type == Names::kRosInfo) {
                // An unreadable entry returns nothing and keeps the earlier answer: after a group
                // entry with the flag set, a broken second one leaves fromFontGroup true.
                fromFontGroup = ReadFontGroup(entry, side).value_or(fromFontGroup);
            }
        });
        // A glyph of a CID font group needs no single font: the group stands for it.
        if (fontFailed && !fromFontGroup) {
            FailNames(kTextAttrFontUIDBoss, missingFonts, NameOf(glyph) + ": the font cannot be found");
        }
        // Stored even when the font failed, so that the other attributes of the glyph are still
        // sent. A second glyph element for the same side replaces this list.
        fFonts[side] = std::move(font);
    }

    /// A font that cannot be found is held back in `missingFonts`, with `fontFailed`.
    void ReadFontAttribute(const IQXXMLDOMElement& entry, FindChangeSide side, AttributeBossList& font,
                           bool& fontFailed, std::vector<MissingName>& missingFonts, const WideString& parent) {
        ClassID attrClass;
        // The log has to stand before the import. It is not passed to ImportAttribute, yet Take
        // afterwards hands over the names that were not found.
        MissingNameLog missing;
        const AttributeImport outcome =
            ImportAttribute(entry, side == kFindSide, AttributeHandlers::kCodecOnly, kTextLevels, font, &attrClass);
        // Only a failed font attribute is held back. Every other outcome goes to FailAttribute,
        // success included, so that method has to tell them apart.
        if (outcome == AttributeImport::kFailed && attrClass == kTextAttrFontUIDBoss) {
            fontFailed = true;
            // Appended, so several missing fonts of one glyph are reported together by ReadGlyph.
            std::ranges::move(missing.Take(), std::back_inserter(missingFonts));
        } else {
            FailAttribute(entry, outcome, attrClass, missing.Take(), parent);
        }
    }

    void ReadGlyphID(const IQXXMLDOMElement& entry, FindChangeSide side) {
        const std::optional<int32_t> glyph = ReadNumber(entry.FindAttribute(Names::kValue));
        // This tests whether a number was read, not its value: a glyph ID of 0 passes and is sent.
        if (!glyph) {
            Fail(ToUTF8(Names::kGlyphInfo) + ": the glyph ID cannot be read");
            return;
        }
        const ErrorCode sent = SendOptionCommand(kFindChangeGlyphIDCmdBoss, GetMode(), [&](ICommand* command) {
            InterfacePtr<IBoolData>(command)->Set(side == kFindSide);
            InterfacePtr<IIntData>(command)->Set(*glyph);
        });
        Check(sent, Names::kGlyphInfo);
    }

    /// Whether the glyph is one of the group; nothing when the entry cannot be read.
    std::optional<bool> ReadFontGroup(const IQXXMLDOMElement& entry, FindChangeSide side) {
        const WideString* registry = entry.FindAttribute(Names::kRegistry);
        const WideString* ordering = entry.FindAttribute(Names::kOrdering);
        const std::optional<int32_t> isGroup = ReadNumber(entry.FindAttribute(Names::kIsRosFont));
        // All three attributes are needed before anything is sent, so a half-written entry cannot
        // change the registry without the ordering.
        if (!registry || !ordering || !isGroup) {
            Fail(ToUTF8(Names::kRosInfo) + ": the CID font group cannot be read");
            return std::nullopt;
        }
        const ErrorCode named = SendOptionCommand(kFindROSFontGroupCmdBoss, GetMode(), [&](ICommand* command) {
            // The command carries two strings, told apart only by their interface IDs; swapping
            // the IDs would exchange registry and ordering without an error.
            InterfacePtr<IStringData>(command, IID_IROSREGISTRYSTRINGDATA)->Set(ToUTF8(*registry));
            InterfacePtr<IStringData>(command, IID_IROSORDERINGSTRINGDATA)->Set(ToUTF8(*ordering));
            InterfacePtr<IBoolData>(command)->Set(side == kFindSide);
        });
        const ErrorCode used = SendOptionCommand(kUseROSFontGroupCmdBoss, GetMode(), [&](ICommand* command) {
            // The roles of the flags differ from the command above. There the plain IBoolData
            // holds the side; here it holds whether the group is used, and the side goes into the
            // second one.
            InterfacePtr<IBoolData>(command)->Set(*isGroup != 0);
            InterfacePtr<IBoolData>(command, IID_ISECONDBOOLDATA)->Set(side == kFindSide);
        });
        // The second command is sent even if the first failed, but only one error is reported:
        // that of the first if it failed, otherwise that of the second.
        Check(named == kSuccess ? used : named, Names::kRosInfo);
        // This answers what the file says and not whether the commands worked, since ReadGlyph
        // uses it to judge the missing font.
        return *isGroup != 0;
    }

    AttributeBossList fFonts[kSideCount];
};

/// Each format is sent as soon as it is read, and both once more at the end, so that a side that the file lacks is
/// cleared.
class FCObjectPanelQueryXMLReader final : public CPanelQueryXMLReader {
public:
    explicit FCObjectPanelQueryXMLReader(IZQUnknown* boss) : CPanelQueryXMLReader(boss, kObjectSearchMode) {}

private:
    void ReadElement(const IQXXMLDOMElement& element) override {
        const WideString& name = element.GetNodeName();
        if (name == Names::kFindChangeOptions) ReadOptionFlags(element);
        if (name == Names::kObjectType) SendNumber(element, kObjectSearchTypeCmdBoss);
        if (name == Names::kFindFormatSettings) ReadFormat(element, kFindSide);
        if (name == Names::kReplaceFormatSettings) ReadFormat(element, kChangeSide);
    }

    void ApplyHeldState() override {
        // Runs after the reading, so it repeats the formats that ReadFormat has already sent and
        // adds those of a side that never came.
        for (const FindChangeSide side : {kFindSide, kChangeSide}) SendFormat(side);
    }

    void ReadFormat(const IQXXMLDOMElement& settings, FindChangeSide side) {
        ObjectFormatSettings format;
        // An entry counts as an attribute if it has a class ID, else as the object style if its
        // type says so; anything else is skipped.
        ForEachChildElement(settings, [&](const IQXXMLDOMElement& entry) {
            if (entry.GetNodeName() != Names::kGraphicsAttribute || !entry.GetAttributes()) return;
            const WideString* type = entry.FindAttribute(Names::kType);
            if (entry.FindAttribute(Names::kClsId)) {
                ReadAttribute(entry, side, AttributeHandlers::kCodecOnly, kPageItemLevels, format.attributes,
                              settings.GetNodeName());
            } else if (type && *type == Names::kObjectStyle) {
                ReadObjectStyle(entry, format, settings);
            }
        });
        // The format is built in a local and stored whole, so a repeated settings element leaves
        // nothing of the earlier one behind. It has to be stored before SendFormat, which reads
        // the member.
        fFormats[side] = std::move(format);
        SendFormat(side);
    }

    void ReadObjectStyle(const IQXXMLDOMElement& entry, ObjectFormatSettings& format,
                         const IQXXMLDOMElement& settings) {
        // Declared before the lookup, as in the glyph reader, so that the name is there to take if
        // the style is not found. The format then goes on without a style but keeps its
        // attributes.
        MissingNameLog missing;
        if (ReadObjectStyleUID(entry, &format.objectStyle)) return;
        FailNames(std::nullopt, missing.Take(), NameOf(settings) + ": the object style cannot be found");
    }

    void SendFormat(FindChangeSide side) {
        Check(SendObjectFindChangeFormatCommand(fFormats[side], side, GetMode(), nullptr),
              side == kFindSide ? Names::kFindFormatSettings : Names::kReplaceFormatSettings);
    }

    ObjectFormatSettings fFormats[kSideCount];
};

/// Clears the colour criteria first and merges each format in as it is read.
class FCColorPanelQueryXMLReader final : public CPanelQueryXMLReader {
public:
    explicit FCColorPanelQueryXMLReader(IZQUnknown* boss) : CPanelQueryXMLReader(boss, kColorSearchMode) {}

private:
    void BeginReading() override {
        // Needed because ReadCriteria merges: without it, criteria of the previous query would
        // survive wherever the file has none. The bounds of a tint range are removed on the find
        // side only, matching the writer's table, which has no change names for them.
        RemoveCriteria(kFindSide,
                       {kColorQuerySwatchBoss, kColorQueryTintBoss, kColorQueryTintFromBoss, kColorQueryTintToBoss});
        RemoveCriteria(kChangeSide, {kColorQuerySwatchBoss, kColorQueryTintBoss});
    }

    void ReadElement(const IQXXMLDOMElement& element) override {
        const WideString& name = element.GetNodeName();
        if (name == Names::kFindChangeOptions) ReadOptionFlags(element);
        if (name == Names::kScope) SendNumber(element, kScopeCmdBoss);
        if (name == Names::kObjectType) SendNumber(element, kObjectSearchTypeCmdBoss);
        if (name == Names::kFindFormatSettings) ReadCriteria(element, kFindSide);
        if (name == Names::kReplaceFormatSettings) ReadCriteria(element, kChangeSide);
    }

    /// Observers hear of the new criteria once, however the reading went.
    void EndReading() override {
        const InterfacePtr<ISubject> subject = QuerySessionPreferences<ISubject>();
        if (subject) subject->Change(MessageOf(kFindChangeColorCmdBoss), IID_IFINDCHANGEOPTIONS, this);
    }

    void RemoveCriteria(FindChangeSide side, std::vector<ClassID> attributes) {
        const ErrorCode sent = SendOptionCommand(kRemoveFCColorAttrCmdBoss, GetMode(), [&](ICommand* command) {
            command->SetItemList(UIDList(GetWorkspaceDataBase()));
            InterfacePtr<IBoolData>(command)->Set(side == kFindSide);
            // The vector is moved into the command, so this function must run no more than once
            // for a call; a second run would pass an empty list.
            InterfacePtr<IClassIDListData>(command)->Set(std::move(attributes));
        });
        Check(sent, side == kFindSide ? Names::kFindFormatSettings : Names::kReplaceFormatSettings);
    }

    /// Any child with a "cls_id" counts, whatever its name.
    void ReadCriteria(const IQXXMLDOMElement& settings, FindChangeSide side) {
        // The list lives for one settings element only. Two elements for the same side therefore
        // add up in the options, whereas in the other readers the later one replaces the earlier.
        AttributeBossList criteria;
        ForEachChildElement(settings, [&](const IQXXMLDOMElement& entry) {
            if (entry.FindAttribute(Names::kClsId)) {
                // The class ID identifies the criterion, so the role names that the writer gives
                // to these elements do not matter here.
                ReadAttribute(entry, side, AttributeHandlers::kCodecOnly, kAnyLevel, criteria, settings.GetNodeName());
            }
        });
        const ErrorCode sent = SendOptionCommand(kFindChangeColorCmdBoss, GetMode(), [&](ICommand* command) {
            command->SetItemList(UIDList(GetWorkspaceDataBase()));
            InterfacePtr<IBoolData>(command)->Set(side == kFindSide);
            InterfacePtr<IAttributeListData>(command)->Set(criteria);
        });
        Check(sent, settings.GetNodeName());
    }
};

const Factory<FCTextPanelQueryXMLReader> kTextFactory(kFCTextPanelQueryXMLReaderImpl);
const Factory<FCGrepPanelQueryXMLReader> kGrepFactory(kFCGrepPanelQueryXMLReaderImpl);
const Factory<FCGlyphPanelQueryXMLReader> kGlyphFactory(kFCGlyphPanelQueryXMLReaderImpl);
const Factory<FCObjectPanelQueryXMLReader> kObjectFactory(kFCObjectPanelQueryXMLReaderImpl);
const Factory<FCTransliteratePanelQueryXMLReader> kTransliterateFactory(kFCTransliteratePanelQueryXMLReaderImpl);
const Factory<FCColorPanelQueryXMLReader> kColorFactory(kFCColorPanelQueryXMLReaderImpl);

}  // namespace
