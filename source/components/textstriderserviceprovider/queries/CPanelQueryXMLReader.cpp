/*
 * Replays a saved query as a series of option commands inside one command sequence. Read drives
 * the load: it sends the search mode, passes the elements of the descriptions to the panel, and
 * lets Finish decide whether the sequence ends or is aborted. The helpers parse numbers, flags,
 * attributes and text formats for the panels. They report trouble through Fail or FailNames, which
 * note a reason and lower the shared result code without stopping the load.
 */
#include "queries/CPanelQueryXMLReader.h"

#include <algorithm>
#include <limits>

#include "attributes/SessionWorkspace.h"
#include "host/core/StringUtils.h"
#include "host/ui/UIFlags.h"
#include "queries/QueryOptionFlags.h"
#include "queries/SavedQueryXMLNames.h"

namespace Names = SavedQueryXMLNames;

namespace {

ZQString Quoted(const WideString* text) {
    // A missing attribute is told as the bare word, so that it differs from an empty one, which
    // appears as a pair of quotes.
    return text ? "\"" + ToUTF8(*text) + "\"" : "nothing";
}

}  // namespace

void CPanelQueryXMLReader::Read() {
    // Opened before the first command is sent, so that Finish can take back the search mode
    // together with the options.
    CommandSequence sequence = CmdUtils::BeginAbortableCmdSeq();
    fCode = kQueryLoaded;
    const InterfacePtr<IXMLDOMDocumentPtrHack> holder(this);
    if (const IQXXMLDOMDocument* document = holder ? holder->GetDocument() : nullptr) {
        BeginReading();
        Check(SendFindChangeIntCommand(kFindSearchModeCmdBoss, static_cast<int16_t>(fMode), fMode), Names::kQueryType);
        ReadDescriptions(document->GetDocumentElement());
        // Comes before Finish because a failure that the panel reports here still counts when the
        // query is kept or dropped.
        EndReading();
        Finish(sequence);
    } else {
        // Finish is not reached on this path, so the code stays kQueryIncomplete and does not
        // become kQueryRefused.
        Fail("there is no query to read");
        sequence.Abort();
    }
    // The code is set on every path, so the boss must supply IIntData. The text of the problems is
    // optional and is set only if IStringData is there.
    InterfacePtr<IIntData>(this)->Set(fCode);
    if (const InterfacePtr<IStringData> problem{this}) problem->Set(fProblems.Describe(DescribeLookupPlace()));
}

void CPanelQueryXMLReader::Fail(const ZQString& reason) {
    fCode = kQueryIncomplete;
    fProblems.Add(reason);
}

// Adds one problem for each name, so an attribute that refers to two missing names is reported
// twice.
void CPanelQueryXMLReader::FailNames(std::optional<ClassID> attrClass, const std::vector<MissingName>& names,
                                     const ZQString& otherwise) {
    if (names.empty()) return Fail(otherwise);
    fCode = kQueryIncomplete;
    for (const MissingName& name : names) {
        fProblems.AddMissing(attrClass ? DescribeRole(*attrClass, name.kind) : DescribeKind(name.kind), name);
    }
}

void CPanelQueryXMLReader::Check(ErrorCode sent, const WideString& element) {
    if (sent != kSuccess) Fail(ToUTF8(element) + ": the option cannot be set");
}

// An empty result has two meanings: without a "value" the element is silently passed over, while
// text that is no number, or a number outside -32768 to 32767 such as 40000, is reported first.
// Callers need not report it again.
std::optional<int16_t> CPanelQueryXMLReader::ReadSmallNumber(const IQXXMLDOMElement& element) {
    const WideString* value = element.FindAttribute(Names::kValue);
    if (!value) return std::nullopt;
    const std::optional<int32_t> number = ReadNumber(value);
    if (!number || *number < std::numeric_limits<int16_t>::min() || *number > std::numeric_limits<int16_t>::max()) {
        Fail(ToUTF8(element.GetNodeName()) + ": " + Quoted(value) + " is no number that the option can take");
        return std::nullopt;
    }
    return static_cast<int16_t>(*number);
}

void CPanelQueryXMLReader::SendNumber(const IQXXMLDOMElement& element, ClassID command) {
    if (const std::optional<int16_t> number = ReadSmallNumber(element)) {
        Check(SendFindChangeIntCommand(command, *number, fMode), element.GetNodeName());
    }
}

void CPanelQueryXMLReader::ReadOptionFlags(const IQXXMLDOMElement& options) {
    const std::vector<const QueryOptionFlag*> flags = GetQueryOptionFlags(fMode);
    ForEachChildElement(options, [&](const IQXXMLDOMElement& child) {
        const WideString* value = child.FindAttribute(Names::kValue);
        const auto flag = std::ranges::find(flags, child.GetNodeName(),
                                            [](const auto* each) -> const WideString& { return each->element; });
        // An option that this mode does not save is skipped without a problem, even if its value
        // is unreadable.
        if (!value || flag == flags.end()) return;
        if (const std::optional<int32_t> number = ReadNumber(value)) {
            // Any number but zero switches the option on, so "2" counts as true.
            Check(SendFindChangeBoolCommand((*flag)->command, *number != 0, fMode), child.GetNodeName());
        } else {
            Fail(ToUTF8(child.GetNodeName()) + ": " + Quoted(value) + " is no number");
        }
    });
}

bool CPanelQueryXMLReader::ReadAttribute(const IQXXMLDOMElement& element, FindChangeSide side,
                                         AttributeHandlers handlers, AttributeLevels levels, AttributeBossList& list,
                                         const WideString& parent) {
    ClassID attrClass;
    // The log is not passed to the import. It is opened before the import and emptied after it, so
    // this order must stay.
    MissingNameLog missing;
    const AttributeImport outcome = ImportAttribute(element, side == kFindSide, handlers, levels, list, &attrClass);
    FailAttribute(element, outcome, attrClass, missing.Take(), parent);
    return outcome == AttributeImport::kImported;
}

void CPanelQueryXMLReader::FailAttribute(const IQXXMLDOMElement& element, AttributeImport outcome, ClassID attrClass,
                                         const std::vector<MissingName>& missing, const WideString& parent) {
    const std::optional<int32_t> number = ReadNumber(element.FindAttribute(Names::kClsId));
    // The attribute's description is used only if "cls_id" holds a number; otherwise the message
    // quotes the raw text of the file.
    const ZQString attribute =
        ToUTF8(parent) + ": the " +
        (number ? DescribeAttribute(attrClass) : "attribute " + Quoted(element.FindAttribute(Names::kClsId)));
    // Only these two outcomes are problems. Any other passes without a message, although
    // ReadAttribute answers true for kImported alone.
    if (outcome == AttributeImport::kFailed) FailNames(attrClass, missing, attribute + " cannot be read");
    if (outcome == AttributeImport::kMisplaced) Fail(attribute + " does not belong here");
}

TextFormatSettings CPanelQueryXMLReader::ReadTextFormatSettings(const IQXXMLDOMElement& settings, FindChangeSide side) {
    TextFormatSettings format;
    ForEachChildElement(settings, [&](const IQXXMLDOMElement& entry) {
        if (entry.GetNodeName() != Names::kTextAttribute || !entry.GetAttributes()) return;
        // An entry with a "cls_id" goes into the attribute list; one without it is told apart by
        // its "type" and fills a field of the format.
        if (entry.FindAttribute(Names::kClsId)) {
            ReadAttribute(entry, side, AttributeHandlers::kWithFallback, kTextLevels, format.attributes,
                          settings.GetNodeName());
        } else {
            ReadTextEntry(entry, format, settings.GetNodeName());
        }
    });
    // These three settings are not used on the find side, so whatever the file gave is replaced by
    // the defaults. Entries that could not be read have been reported by then and still make the
    // load partial.
    if (side == kFindSide) {
        const TextFormatSettings empty;
        format.xmlTag = empty.xmlTag;
        format.caseOption = empty.caseOption;
        format.changeCondMode = empty.changeCondMode;
    }
    return format;
}

void CPanelQueryXMLReader::ReadTextEntry(const IQXXMLDOMElement& entry, TextFormatSettings& format,
                                         const WideString& parent) {
    const WideString* type = entry.FindAttribute(Names::kType);
    if (!type) return;
    // Stays true for an unknown type, which is therefore ignored and not reported.
    bool read = true;
    WideString text;
    MissingNameLog missing;
    if (*type == Names::kCStyle) {
        read = ReadTextStyleUID(entry, &format.charStyle, true);
    } else if (*type == Names::kPStyle) {
        read = ReadTextStyleUID(entry, &format.paraStyle, false);
    } else if (*type == Names::kXMLTag) {
        // An empty value is accepted and leaves the tag empty. Any other must name a tag that
        // FindQueryObject can find, or the entry fails and the format keeps its previous tag.
        read = ReadValueString(entry, &text) && (text.empty() || FindQueryObject(ResourceKind::kXMLTag, ToUTF8(text)));
        if (read) format.xmlTag = ToUTF8(text);
    } else if (*type == Names::kCaseOption) {
        read = ReadValueString(entry, &text);
        if (read) format.caseOption = ToUTF8(text);
    } else if (*type == Names::kChangeCondMode) {
        read = ReadValueInt(entry, &format.changeCondMode);
    }
    if (!read) {
        FailNames(std::nullopt, missing.Take(),
                  ToUTF8(parent) + ": the " + ToUTF8(*type) + " " + Quoted(entry.FindAttribute(Names::kValue)) +
                      " cannot be read");
    }
}

// Both commands are sent even if the first fails, and each failure is reported under its own
// element.
void CPanelQueryXMLReader::SendTextFormats(const TextFormatSettings& find, const TextFormatSettings& change) {
    Check(SendFindChangeFormatCommand(find, kFindSide, fMode, nullptr), Names::kFindFormatSettings);
    Check(SendFindChangeFormatCommand(change, kChangeSide, fMode, nullptr), Names::kReplaceFormatSettings);
}

void CPanelQueryXMLReader::ReadDescriptions(const IQXXMLDOMElement& root) {
    ForEachChildElement(root, [&](const IQXXMLDOMElement& description) {
        if (description.GetNodeName() == Names::kDescription) {
            ForEachChildElement(description, [&](const IQXXMLDOMElement& element) { ReadElement(element); });
        }
    });
}

void CPanelQueryXMLReader::Finish(CommandSequence& sequence) {
    if (fCode != kQueryLoaded && !MayKeepPartialQuery()) {
        sequence.Abort();
        fCode = kQueryRefused;
        return;
    }
    // A Check that fails in here comes too late for the decision above: the code becomes
    // kQueryIncomplete, but the sequence still ends and the query stays.
    ApplyHeldState();
    sequence.End();
}

// Where nobody can be asked, because the UI is restricted or the command cannot be created, the
// partial query is kept. Otherwise the answer is what the command leaves in its IBoolData; the
// outcome of running it is not consulted.
bool CPanelQueryXMLReader::MayKeepPartialQuery() const {
    const UIFlags uiFlags = InterfacePtr<IUIFlagData>(this)->Get();
    if (uiFlags != kFullUI) return true;
    const InterfacePtr<ICommand> confirm = CmdUtils::CreateCommand(kConfirmPartialQueryCmdBoss);
    if (!confirm) return true;
    InterfacePtr<IUIFlagData>(confirm)->Set(uiFlags);
    CmdUtils::TryCommand(confirm);
    return InterfacePtr<IBoolData>(confirm)->Get();
}
