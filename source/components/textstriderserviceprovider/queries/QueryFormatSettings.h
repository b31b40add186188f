#pragma once

#include "OptionCommands.h"
#include "host/attribute/Resources.h"
#include "host/core/StringUtils.h"
#include "host/xml/XMLDOM.h"
#include "host/xml/XMLOutStream.h"

// What the panel readers and writers share: the session's workspace, in whose database a query's styles and objects
// are named; the option commands that a load consists of; and the typed entries of a format ("type" and "value").

/// Nil when the session has no workspace.
IDataBase* GetWorkspaceDataBase();
InterfacePtr<IWorkspace> QueryWorkspace();

// Each sender makes its option command, fills it and processes it on its own: a command that fails is rolled back
// alone, and the caller is told. One that cannot be made sends nothing and fails.

/// `fill` is given the command; the mode goes into its search-mode data, where it has that.
template <class Fill>
ErrorCode SendOptionCommand(ClassID commandClass, FindChangeSearchMode mode, Fill fill) {
    const InterfacePtr<ICommand> command = CmdUtils::CreateCommand(commandClass);
    if (!command) return kFailure;
    if (const InterfacePtr<IIntData> modeData{command, IID_ISEARCHMODEDATA}) modeData->Set(mode);
    fill(command.get());
    return CmdUtils::TryCommand(command);
}

ErrorCode SendFindChangeBoolCommand(ClassID command, bool value, FindChangeSearchMode mode);
/// Search modes, scopes, object search types and character types all fit in 16 bits.
ErrorCode SendFindChangeIntCommand(ClassID command, int16_t value, FindChangeSearchMode mode);
ErrorCode SendFindChangeStringCommand(ClassID command, const WideString& text, FindChangeSearchMode mode);

/// A find or change format of a text-based mode, as a query holds it. Only the change side has the last three.
struct TextFormatSettings {
    AttributeBossList attributes;
    UID charStyle;
    UID paraStyle;
    ZQString xmlTag;
    ZQString caseOption;
    int32_t changeCondMode = kReplaceConditions;
};

/// A find or change format of the object mode.
struct ObjectFormatSettings {
    AttributeBossList attributes;
    UID objectStyle;
};

/// Each puts `format` in the place of the side's whole format of `mode`: what it lacks ends up empty. The styles and
/// attributes belong to `database`; nil stands for the workspace's.
ErrorCode SendFindChangeFormatCommand(const TextFormatSettings& format, FindChangeSide side, FindChangeSearchMode mode,
                                      IDataBase* database);
ErrorCode SendObjectFindChangeFormatCommand(const ObjectFormatSettings& format, FindChangeSide side,
                                            FindChangeSearchMode mode, IDataBase* database);

// Entry writers: one element ("type", kind) ("value", text). A style is written by its name in `database`, even when
// the workspace lacks it; one that cannot be named is left out.

void WriteTextStyleElement(IXMLOutStream& stream, const UIDRef& style, const WideString& elementName, bool character);
void WriteObjectStyleElement(IXMLOutStream& stream, const UIDRef& style, const WideString& elementName);
void WriteXMLTagElement(IXMLOutStream& stream, const WideString& tagName, const WideString& elementName);
void WriteCaseOptionElement(IXMLOutStream& stream, const WideString& caseOption, const WideString& elementName);
void WriteChangeCondModeElement(IXMLOutStream& stream, int32_t mode, const WideString& elementName);

// Entry readers. Each answers whether it gave a value; on false `out` is untouched, but a style reader then leaves
// kInvalidUID in it.

bool ReadValueString(const IQXXMLDOMElement& element, WideString* out);
/// The text must be a whole number and nothing else.
bool ReadValueInt(const IQXXMLDOMElement& element, int32_t* out);
/// Looks the style up in the workspace.
bool ReadTextStyleUID(const IQXXMLDOMElement& element, UID* out, bool character);
bool ReadObjectStyleUID(const IQXXMLDOMElement& element, UID* out);

/// The number in an attribute's text; nothing when there is none, or it is no whole number.
std::optional<int32_t> ReadNumber(const WideString* text);
WideString NumberText(int32_t number);
