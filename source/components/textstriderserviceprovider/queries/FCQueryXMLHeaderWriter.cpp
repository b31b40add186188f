/*
 * Writes a saved query as an XML file with a header and the description that the panel supplies.
 * Write checks that options and workspace exist, opens the stream, writes the header, calls the
 * panel's WriteDescription and closes the stream. Elements are pushed and popped in pairs that may
 * span methods, so each method must leave the nesting that the next one expects. Every failure is
 * returned as the same error code.
 */
#include "queries/FCQueryXMLHeaderWriter.h"

#include "FindChangeErrors.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "queries/QueryFormatSettings.h"
#include "queries/QueryOptionFlags.h"
#include "queries/SavedQueryXMLNames.h"

namespace Names = SavedQueryXMLNames;

namespace {

const WideString* QueryTypeName(int32_t index) {
    // The position in this table is the search mode and is also written as the qid: 3 gives
    // "Object" and "3". The order must therefore follow the mode numbers.
    static const WideString kQueryTypeNames[kSearchModeCount] = {U"Text",   U"Grep",          U"Glyph",
                                                                 U"Object", U"Transliterate", U"Color"};
    return Assert(IsSearchMode(index), "idx >= 0 && idx < 6") ? &kQueryTypeNames[index] : nullptr;
}

}  // namespace

ErrorCode FCQueryXMLHeaderWriter::Write() {
    const QXFile file = InterfacePtr<IFileData>(this)->Get();
    const InterfacePtr<IFindChangeOptions> options = QuerySessionPreferences<IFindChangeOptions>();
    if (!options || !GetWorkspaceDataBase()) return kFindChangeQueryWriteError;

    WideString typeName;
    WideString qid;
    GetQueryTypeAndId(&typeName, &qid, fMode);
    const auto stream = UtilsBoss::QueryUtils<IXMLStreamUtils>()->CreateXMLOutStream(file);
    if (!stream) return kFindChangeQueryWriteError;

    WriteQueryHeader(*stream, typeName, qid);
    stream->Push(Names::kDescription);
    // A stream that is not closed leaves the file as it was.
    if (!WriteDescription(*stream, *options)) return kFindChangeQueryWriteError;
    // Closes "Description", and the next call closes "Query", which WriteQueryHeader left open.
    stream->Pop();
    stream->Pop();
    // The save counts as successful only when closing succeeds too.
    return stream->Close() == kSuccess ? kSuccess : kFindChangeQueryWriteError;
}

void FCQueryXMLHeaderWriter::GetQueryTypeAndId(WideString* typeName, WideString* qid, int32_t index) {
    // An index outside the modes raises the assertion and empties both strings, so no earlier
    // content of the caller's variables survives.
    const WideString* name = QueryTypeName(index);
    *typeName = name ? *name : WideString();
    *qid = name ? NumberText(index) : WideString();
}

void FCQueryXMLHeaderWriter::WriteQueryHeader(IXMLOutStream& stream, const WideString& typeName,
                                              const WideString& qid) {
    stream.Push(Names::kQuery);
    stream.Push(Names::kHeader);
    stream.WriteElement(Names::kVersion,
                        {{Names::kMajor, Names::kMajorVersion}, {Names::kMinor, Names::kMinorVersion}});
    // Without an application the header just lacks this element, and the save goes on.
    if (const auto application = QuerySessionInterface<IApplication>()) {
        const ZQString name = StringUtils::Translate(application->GetApplicationName());
        stream.WriteElement(Names::kApplication, {{Names::kValue, ToWide(name)}});
    }
    stream.WriteElement(Names::kQueryType, {{Names::kValue, typeName}, {Names::kQid, qid}});
    // Closes "Header" only.
    stream.Pop();
}

void FCQueryXMLHeaderWriter::WriteBoolOptionElement(IXMLOutStream& stream, const WideString& elementName, bool value) {
    // CPanelQueryXMLReader::ReadOptionFlags parses this value as a number, so it has to be a digit
    // and not a word such as true.
    stream.WriteElement(elementName, {{Names::kValue, value ? U"1" : U"0"}});
}

void FCQueryXMLHeaderWriter::WriteOptionsElement(IXMLOutStream& stream, const IFindChangeOptions& options,
                                                 FindChangeSearchMode searchMode) {
    stream.Push(Names::kFindChangeOptions);
    // The reader takes its flags from the same function, so an option added there is both saved
    // and loaded.
    WriteFlags(stream, options, searchMode, GetQueryOptionFlags(searchMode));
    stream.Pop();
}

void FCQueryXMLHeaderWriter::WriteFlags(IXMLOutStream& stream, const IFindChangeOptions& options,
                                        FindChangeSearchMode searchMode,
                                        const std::vector<const QueryOptionFlag*>& flags) {
    for (const QueryOptionFlag* flag : flags) {
        // An empty result is not the same as false: false is written as "0", while an empty one
        // writes no element, and a later load then sends no command for that option.
        if (const std::optional<bool> value = flag->get(options, searchMode)) {
            WriteBoolOptionElement(stream, flag->element, *value);
        }
    }
}
