// Query files from outside: parsing ends, whatever the bytes; a document that parses is written again by the XML
// stream into a file that parses to the same elements; and every attribute element reads into its codec without harm
// and is written again.

#include <unistd.h>

#include <cstdint>
#include <string>

#include "FuzzSession.h"
#include "IFCAttrImportExport.h"
#include "host/core/StringUtils.h"
#include "host/xml/XMLOutStream.h"
#include "host/xml/XMLParser.h"
#include "queries/SavedQueryXMLNames.h"

namespace {

XMLAttributeList AttributesOf(const IQXXMLDOMElement& element) {
    XMLAttributeList attributes;
    // May be null, which the loop condition checks before each use and which gives an empty list.
    const IQXXMLDOMAttributes* all = element.GetAttributes();
    for (int32_t i = 0; all && i < all->GetLength(); ++i) {
        attributes.emplace_back(all->GetItem(i)->GetName(), all->GetItem(i)->GetValue());
    }
    return attributes;
}

// Writes the element, then its element children between Push and Pop, so the nesting of the calls
// becomes the nesting of the file. Text and other nodes are dropped, which is why the comparison
// of trees passes over them.
void WriteElement(IXMLOutStream& stream, const IQXXMLDOMElement& element) {
    stream.Push(element.GetNodeName(), AttributesOf(element));
    for (int32_t i = 0; i < element.GetChildCount(); ++i) {
        if (const IQXXMLDOMElement* child = element.GetChild(i)->AsElement()) WriteElement(stream, *child);
    }
    stream.Pop();
}

/// The same names and attributes, and the same element children; text is not compared.
bool IsSameTree(const IQXXMLDOMElement& a, const IQXXMLDOMElement& b) {
    if (a.GetNodeName() != b.GetNodeName() || AttributesOf(a) != AttributesOf(b)) return false;
    // Walks the children of b while i walks those of a, each skipping what is not an element.
    // Children text, X, text, Y in a match X, Y in b: j goes from 0 to 1 for X and to 2 for Y.
    int32_t j = 0;
    for (int32_t i = 0; i < a.GetChildCount(); ++i) {
        const IQXXMLDOMElement* child = a.GetChild(i)->AsElement();
        if (!child) continue;
        while (j < b.GetChildCount() && !b.GetChild(j)->AsElement()) ++j;
        // The bound is tested first, so b is not read past its end when it has fewer elements. The
        // increment moves on to the next candidate for the following child of a.
        if (j == b.GetChildCount() || !IsSameTree(*child, *b.GetChild(j++)->AsElement())) return false;
    }
    while (j < b.GetChildCount() && !b.GetChild(j)->AsElement()) ++j;
    // Elements left over in b make the trees differ, even though each one in a found its partner.
    return j == b.GetChildCount();
}

void ImportAndExportAgain(const IQXXMLDOMElement& element, IXMLOutStream& stream) {
    // A missing class attribute, or one that is not a number, leaves codec null. The element is
    // then not exported, but its children are still visited, since a known class may sit below an
    // unknown one.
    const WideString* cls = element.FindAttribute(SavedQueryXMLNames::kClsId);
    const auto number = cls ? StringUtils::GetAsNumber(ToUTF8(*cls)) : std::nullopt;
    const auto codec = number ? CreateObject<IFCAttrImportExport>(ClassID(static_cast<uint32_t>(*number))) : nullptr;
    if (codec && codec->Import(element)) codec->Export(GetClass(codec), stream, SavedQueryXMLNames::kTextAttribute);
    for (int32_t i = 0; i < element.GetChildCount(); ++i) {
        if (const IQXXMLDOMElement* child = element.GetChild(i)->AsElement()) ImportAndExportAgain(*child, stream);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Sends no requests. It starts the application before the parser and streams are made and,
    // being declared first, is destroyed after them.
    const FuzzSession session;
    const auto parser = QueryXMLParser();
    const auto document = parser->Parse({reinterpret_cast<const char*>(data), size});
    if (!document) return 0;

    const std::string path = "/tmp/findchange-fuzz-" + std::to_string(getpid()) + ".xml";
    const auto utils = UtilsBoss::QueryUtils<IXMLStreamUtils>();
    auto stream = utils->CreateXMLOutStream({path});
    WriteElement(*stream, document->GetDocumentElement());
    // Closing comes before the file is read back, and its result tells whether the writing
    // succeeded.
    session.Expect(stream->Close() == kSuccess, "a parsed document cannot be written again");
    const auto stream2 = StreamUtil::CreateFileStreamRead({path});
    const auto again = parser->Parse(*stream2);
    session.Expect(again && IsSameTree(document->GetDocumentElement(), again->GetDocumentElement()),
                   "a document written again parses differently");

    // The second pass writes to the same path what the codecs export. Here only the result of
    // Close is checked; the file is not parsed again.
    stream = utils->CreateXMLOutStream({path});
    stream->Push(SavedQueryXMLNames::kQuery);
    ImportAndExportAgain(document->GetDocumentElement(), *stream);
    session.Expect(stream->Close() == kSuccess, "what the codecs read cannot be written again");
    unlink(path.c_str());
    return 0;
}
