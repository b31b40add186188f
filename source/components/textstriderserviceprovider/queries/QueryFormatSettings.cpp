/*
 * Turns find and change formats into commands, and their styles, tags and options into XML entries
 * and back. The senders build on SendOptionCommand, with SendFormatCommand adding the target
 * database and a check that the command's data was there to fill. Style entries go through one
 * writer and one reader that take the resource kind, so the text and object variants differ only
 * in the kind and type name that they pass. Numbers pass through NumberText on the way out and
 * ReadNumber on the way in.
 */
#include "queries/QueryFormatSettings.h"

#include "attributes/SessionWorkspace.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "queries/SavedQueryXMLNames.h"

namespace Names = SavedQueryXMLNames;

namespace {

/// The key under which the paragraph style that every workspace has is written, so that the query does not depend on
/// the language of the application that saved it.
constexpr std::string_view kNormalParagraphStyleKey = "NormalParagraphStyle";

void WriteTypedEntry(IXMLOutStream& stream, const WideString& elementName, const WideString& type,
                     const WideString& value) {
    stream.WriteElement(elementName, {{Names::kType, type}, {Names::kValue, value}});
}

ZQString StyleText(const UIDRef& style, ResourceKind kind) {
    ZQString name = GetResourceName(style);
    // The kind is compared too, so a character or object style that happens to bear the translated
    // name keeps its own name. ReadStyleUID makes the opposite exchange, and the two must stay in
    // step or a saved query would lose this style.
    if (kind == ResourceKind::kParagraphStyle && name == StringUtils::Translate(kNormalParagraphStyleKey)) {
        return ZQString(kNormalParagraphStyleKey);
    }
    return name;
}

void WriteStyleElement(IXMLOutStream& stream, const UIDRef& style, const WideString& elementName, ResourceKind kind,
                       const WideString& type) {
    const InterfacePtr<IResource> resource(style);
    // An invalid reference or a resource of another kind writes no element at all, rather than one
    // with an empty or misleading value.
    if (!Assert(resource && resource->GetKind() == kind, "styleHier")) return;
    WriteTypedEntry(stream, elementName, type, ToWide(StyleText(style, kind)));
}

bool ReadStyleUID(const IQXXMLDOMElement& element, UID* out, ResourceKind kind) {
    WideString text;
    // Without a value attribute the reader stops here, before any lookup, and does not write to
    // `out`.
    if (!ReadValueString(element, &text)) return false;
    ZQString name = ToUTF8(text);
    if (kind == ResourceKind::kParagraphStyle && name == kNormalParagraphStyleKey) {
        // The fixed key becomes the name in the running application's language, since the lookup
        // below goes by name.
        name = StringUtils::Translate(kNormalParagraphStyleKey);
    }
    *out = FindQueryObject(kind, name);
    // The result of the lookup is stored before it is tested, so a name that is not found
    // overwrites `out` with kInvalidUID.
    return *out != kInvalidUID;
}

/// Fills a format command, or sends nothing when the command lacks its data.
template <class Fill>
ErrorCode SendFormatCommand(FindChangeSearchMode mode, IDataBase* database, Fill fill) {
    if (!database) database = GetWorkspaceDataBase();
    // Set only at the end of the callback, so it stays false both when the command could not be
    // made and when it lacks its format data.
    bool filled = false;
    const ErrorCode sent = SendOptionCommand(kFindChangeFormatCmdBoss, mode, [&](ICommand* command) {
        const InterfacePtr<IFindChangeFormatCmdData> data(command);
        if (!Assert(data, "Fail to get the IFindChangeFormatCmdData interface.")) return;
        // The database goes in ahead of the styles and attributes, which `fill` sets as bare UIDs
        // that mean something only together with a database.
        data->SetTargetDB(database);
        fill(*data);
        filled = true;
    });
    // The command's own result counts only if the format was filled in; otherwise the caller gets
    // kFailure, whatever came back from sending.
    return filled ? sent : kFailure;
}

}  // namespace

IDataBase* GetWorkspaceDataBase() {
    return GetDataBase(QueryWorkspace());
}

InterfacePtr<IWorkspace> QueryWorkspace() {
    const ISession* session = GetExecutionContextSession();
    // Without a session this gives nil, just as a session without a workspace does, so callers
    // have one case to test.
    return session ? session->QueryWorkspace() : nullptr;
}

ErrorCode SendFindChangeBoolCommand(ClassID command, bool value, FindChangeSearchMode mode) {
    return SendOptionCommand(command, mode, [&](ICommand* sent) { InterfacePtr<IBoolData>(sent)->Set(value); });
}

ErrorCode SendFindChangeIntCommand(ClassID command, int16_t value, FindChangeSearchMode mode) {
    return SendOptionCommand(command, mode, [&](ICommand* sent) { InterfacePtr<IIntData>(sent)->Set(value); });
}

ErrorCode SendFindChangeStringCommand(ClassID command, const WideString& text, FindChangeSearchMode mode) {
    return SendOptionCommand(command, mode,
                             [&](ICommand* sent) { InterfacePtr<IStringData>(sent)->Set(ToUTF8(text)); });
}

ErrorCode SendFindChangeFormatCommand(const TextFormatSettings& format, FindChangeSide side, FindChangeSearchMode mode,
                                      IDataBase* database) {
    return SendFormatCommand(mode, database, [&](IFindChangeFormatCmdData& data) {
        // The side is emptied first and then filled, which makes this a replacement and not a
        // merge: a format with only a paragraph style also removes an earlier character style and
        // earlier attributes.
        data.Reset(side);
        for (const FormatStyleKind kind : {kCharStyleKind, kParaStyleKind}) data.ClearStyle(side, kind);
        data.SetAttributes(side, &format.attributes);
        // An unset UID is skipped, which leaves the style as cleared above.
        if (format.charStyle) data.SetStyle(side, kCharStyleKind, format.charStyle);
        if (format.paraStyle) data.SetStyle(side, kParaStyleKind, format.paraStyle);
        // The tag, case option and condition mode have no side argument, so a find format must
        // stop here to leave those of the change side out of its command.
        if (side == kFindSide) return;
        data.ClearChangeCaseOption();
        // Empty text means that the format has no tag or case option, and nothing is set for it.
        // The condition mode has no such empty state and is always passed on, with
        // kReplaceConditions as its default.
        if (!format.xmlTag.empty()) data.SetChangeXMLTag(format.xmlTag);
        if (!format.caseOption.empty()) data.SetChangeCaseOption(format.caseOption);
        data.SetChangeCondMode(format.changeCondMode);
    });
}

ErrorCode SendObjectFindChangeFormatCommand(const ObjectFormatSettings& format, FindChangeSide side,
                                            FindChangeSearchMode mode, IDataBase* database) {
    return SendFormatCommand(mode, database, [&](IFindChangeFormatCmdData& data) {
        data.Reset(side);
        // Only the object style is cleared and set here; the text style kinds belong to
        // SendFindChangeFormatCommand.
        data.ClearStyle(side, kObjectStyleKind);
        data.SetAttributes(side, &format.attributes);
        if (format.objectStyle) data.SetStyle(side, kObjectStyleKind, format.objectStyle);
    });
}

void WriteTextStyleElement(IXMLOutStream& stream, const UIDRef& style, const WideString& elementName, bool character) {
    // The flag picks the resource kind and the type name together, and the two must match: the
    // kind is checked against the style, while the type is what the element says about itself.
    if (character) {
        WriteStyleElement(stream, style, elementName, ResourceKind::kCharacterStyle, Names::kCStyle);
    } else {
        WriteStyleElement(stream, style, elementName, ResourceKind::kParagraphStyle, Names::kPStyle);
    }
}

void WriteObjectStyleElement(IXMLOutStream& stream, const UIDRef& style, const WideString& elementName) {
    WriteStyleElement(stream, style, elementName, ResourceKind::kObjectStyle, Names::kObjectStyle);
}

void WriteXMLTagElement(IXMLOutStream& stream, const WideString& tagName, const WideString& elementName) {
    WriteTypedEntry(stream, elementName, Names::kXMLTag, tagName);
}

void WriteCaseOptionElement(IXMLOutStream& stream, const WideString& caseOption, const WideString& elementName) {
    WriteTypedEntry(stream, elementName, Names::kCaseOption, caseOption);
}

void WriteChangeCondModeElement(IXMLOutStream& stream, int32_t mode, const WideString& elementName) {
    WriteTypedEntry(stream, elementName, Names::kChangeCondMode, NumberText(mode));
}

bool ReadValueString(const IQXXMLDOMElement& element, WideString* out) {
    const WideString* value = element.FindAttribute(Names::kValue);
    // A missing attribute is a failure, but an empty one is a value: `value=""` returns true with
    // empty text.
    if (!value) return false;
    *out = *value;
    return true;
}

bool ReadValueInt(const IQXXMLDOMElement& element, int32_t* out) {
    // Goes through ReadNumber, so missing text and text that is no number fail alike and leave
    // `out` alone.
    const std::optional<int32_t> number = ReadNumber(element.FindAttribute(Names::kValue));
    if (!number) return false;
    *out = *number;
    return true;
}

bool ReadTextStyleUID(const IQXXMLDOMElement& element, UID* out, bool character) {
    return ReadStyleUID(element, out, character ? ResourceKind::kCharacterStyle : ResourceKind::kParagraphStyle);
}

bool ReadObjectStyleUID(const IQXXMLDOMElement& element, UID* out) {
    return ReadStyleUID(element, out, ResourceKind::kObjectStyle);
}

std::optional<int32_t> ReadNumber(const WideString* text) {
    // Accepts null so that the result of FindAttribute can be passed straight in.
    return text ? StringUtils::GetAsNumber(ToUTF8(*text)) : std::nullopt;
}

WideString NumberText(int32_t number) {
    return ToWide(std::to_string(number));
}
