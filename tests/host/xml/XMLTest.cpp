/*
 * Writes XML through an output stream into a temporary folder, parses it back and compares the
 * two, so the stream's escaping and the parser's decoding are held to one convention. Other tests
 * pin down the exact layout of the output, what happens to the target file when a stream is
 * misused, and the limits at which the parser refuses a document. The fixture supplies the stream,
 * the two ways to parse and a check by an outside tool. Output counts only after Close has
 * succeeded: until then the file on disk must stay as it was.
 */
#include "host/xml/XMLOutStream.h"
#include "host/xml/XMLParser.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace {

class XMLTest : public EngineTest {
protected:
    std::unique_ptr<IXMLOutStream> CreateStream(const std::string& name = "out.xml") const {
        return UtilsBoss::QueryUtils<IXMLStreamUtils>()->CreateXMLOutStream({fFolder.Path(name)});
    }

    /// Refused documents give their reason.
    static std::unique_ptr<const IQXXMLDOMDocument> Parse(std::string_view bytes, ZQString* error = nullptr) {
        return QueryXMLParser()->Parse(bytes, error);
    }

    // Null means either that the file could not be opened or that the parser refused it. In the
    // first case the error string is left untouched, so a test that looks at the reason also
    // proves that the file was opened.
    static std::unique_ptr<const IQXXMLDOMDocument> ParseFile(const std::string& path, ZQString* error = nullptr) {
        const auto stream = StreamUtil::CreateFileStreamRead({path});
        return stream ? QueryXMLParser()->Parse(*stream, error) : nullptr;
    }

    // Asks a second, independent parser, since a mistake shared by our stream and our parser would
    // cancel out in a round trip. It needs xmllint on the search path, and a path without a single
    // quote, because the path is quoted that way for the shell.
    static void ExpectWellFormed(const std::string& path) {
        const ShellResult lint = RunShell("xmllint --noout '" + path + "'");
        EXPECT_EQ(lint.status, 0) << lint.output;
    }

    // The test framework builds a new fixture for each test, so the same name, such as out.xml,
    // can be used in several tests without a clash.
    TemporaryFolder fFolder;
};

std::string Repeat(std::string_view text, size_t count) {
    std::string all;
    all.reserve(text.size() * count);
    while (count-- > 0) all += text;
    return all;
}

/// Every character that an option string may hold, the troublesome ones first.
WideString AllKindsOfCharacters() {
    // U+F8F0 followed by U+F801 is how a document spells U+0001, so a value that really holds this
    // pair must not come back as one control character. The literal puts U+F8F0 before itself,
    // before U+F801 and before a plain letter, and ends with it so that the first control
    // character of the loop follows it directly.
    WideString text = U"\t\n\r\r\n \uF8F0\uF8F0\uF801\uF8F0x\uF8F0";
    // Starts at zero, which has to be pushed as a character: inside the literal it would end the
    // string.
    for (UTF32TextChar c = 0; c < 0x20; ++c) text.push_back(c);
    text += U"&amp;<>\"'\uFFFE\uFFFF\uFFFD\uE00A\u00E9\U0001F600]]>";
    return text;
}

TEST_F(XMLTest, EveryCharacterOfAValueReadsBackUnchanged) {
    const WideString text = AllKindsOfCharacters();
    const auto stream = CreateStream();
    ASSERT_TRUE(stream);
    stream->Push(U"Query");
    // The second attribute ends in a lone U+F8F0, so the reader meets it with nothing behind it.
    stream->WriteElement(U"FindString", {{U"value", text}, {U"other", U"\uF8F0"}});
    stream->WriteElement(U"Empty", {{U"value", U""}});
    stream->Pop();
    ASSERT_EQ(stream->Close(), kSuccess);
    ExpectWellFormed(fFolder.Path("out.xml"));

    const auto document = ParseFile(fFolder.Path("out.xml"));
    ASSERT_TRUE(document);
    const IQXXMLDOMElement& root = document->GetDocumentElement();
    EXPECT_EQ(root.GetNodeName(), U"Query");
    // Line breaks and indentation stand between the elements.
    ASSERT_EQ(root.GetChildCount(), 5);
    // The five children are text, FindString, text, Empty, text, which puts the elements at
    // indexes 1 and 3.
    EXPECT_EQ(static_cast<const IQXXMLDOMText*>(root.GetChild(0))->GetData(), U"\n  ");
    const IQXXMLDOMElement* findString = root.GetChild(1)->AsElement();
    ASSERT_TRUE(findString);
    EXPECT_EQ(*findString->FindAttribute(U"value"), text);
    EXPECT_EQ(*findString->FindAttribute(U"other"), U"\uF8F0");
    EXPECT_EQ(findString->GetAttributes()->GetItem(1)->GetName(), U"other");
    // An attribute with an empty value is present and differs from a missing one, which gives
    // null. Names are compared with case, so "Value" does not find "value".
    EXPECT_EQ(*root.GetChild(3)->AsElement()->FindAttribute(U"value"), U"");
    EXPECT_FALSE(root.GetChild(3)->AsElement()->FindAttribute(U"Value"));
}

TEST_F(XMLTest, TheStreamIndentsNestedElements) {
    const auto stream = CreateStream();
    stream->Push(U"Query");
    stream->Push(U"Header");
    stream->WriteElement(U"Version", {{U"major", U"5"}, {U"minor", U"1"}});
    stream->Pop();
    // With false as the last argument the element gets no line of its own: it follows the end tag
    // of Header directly.
    stream->Push(U"Description", {}, false);
    // Description and Query are still open here. Close ends both, and Description, which got no
    // content, is written as an empty tag.
    ASSERT_EQ(stream->Close(), kSuccess);
    EXPECT_EQ(ReadFile(fFolder.Path("out.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Query>\n"
              "  <Header>\n"
              "    <Version major=\"5\" minor=\"1\"/>\n"
              "  </Header><Description/>\n"
              "</Query>\n");
}

TEST_F(XMLTest, AMisusedStreamLeavesTheFileAsItWas) {
    const std::string path = fFolder.Write("out.xml", "before");
    struct Case {
        const char* label;
        void (*misuse)(IXMLOutStream&);
        const char* assertion;
    };
    const Case cases[] = {
        {"element name", [](IXMLOutStream& s) { s.Push(U"Two words"); }, "Not an XML name"},
        {"attribute name",
         [](IXMLOutStream& s) {
             s.Push(U"Query", {{U"1st", U""}});
         },
         "Not an XML name"},
        {"same attribute",
         [](IXMLOutStream& s) {
             s.Push(U"Q", {{U"a", U""}, {U"a", U""}});
         },
         "An XML attribute is given twice"},
        {"second root",
         [](IXMLOutStream& s) {
             s.WriteElement(U"Query");
             s.WriteElement(U"Query");
         },
         "An XML document has one root element"},
        {"pop too many", [](IXMLOutStream& s) { s.Pop(); }, "No XML element is open"},
        {"no root", [](IXMLOutStream&) {}, "An XML document needs a root element"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.label);
        const auto stream = CreateStream();
        // A misuse is not reported by the call that makes it but is remembered until Close. In the
        // "no root" case nothing is called at all, and Close itself finds the error.
        row.misuse(*stream);
        EXPECT_EQ(stream->Close(), kFailure);
        ExpectAssertion(row.assertion);
        EXPECT_EQ(ReadFile(path), "before");
    }

    Inject().failWrites = true;
    const auto failing = CreateStream();
    failing->WriteElement(U"Query");
    EXPECT_EQ(failing->Close(), kFailure);
    // The temporary stream is destroyed at the end of this statement, so this is the case of a
    // writer that gives up halfway: its output must not replace the file.
    CreateStream()->WriteElement(U"Query");  // and never closed
    EXPECT_EQ(ReadFile(path), "before");
}

TEST_F(XMLTest, NoStreamIsMadeOnWhatCannotBeWritten) {
    const auto utils = UtilsBoss::QueryUtils<IXMLStreamUtils>();
    // The explicit length of 3 keeps the zero byte inside the name. Without it the string would be
    // just "a", a name that can be written.
    for (const std::string& path : {fFolder.Path("missing/out.xml"), fFolder.Path(""), std::string("a\0b", 3)}) {
        EXPECT_FALSE(utils->CreateXMLOutStream({path})) << path;
    }
}

TEST_F(XMLTest, HostileOrBrokenDocumentsAreRefused) {
    std::string nested;
    // All 300 elements are closed again, so that the depth is the only thing to object to.
    for (int i = 0; i < 300; ++i) nested += "<a>";
    for (int i = 0; i < 300; ++i) nested += "</a>";
    // Expat reads a whole start tag before it reports it: these would take twenty times their size to be counted.
    std::string manyAttributes = "<q";
    // The names differ, so the refusal cannot come from a repeated attribute. The size stays
    // within the limit too: the last round starts at no more than the limit less 17 and adds at
    // most 15 characters, and the closing "/>" adds 2.
    for (int i = 0; manyAttributes.size() < IQXXMLParser::kLargestDocument - 16; ++i) {
        manyAttributes += " a" + std::to_string(i) + "=''";
    }
    manyAttributes += "/>";
    struct Case {
        const char* label;
        std::string bytes;
        const char* reason;
    };
    // The limits are passed narrowly. The "too large" text is 7 bytes over, the length of its two
    // tags; kMostNodes children and their root make one node too many; and in "too many
    // attributes" each element counts as three nodes, though the elements alone are only about a
    // third of the limit.
    const Case cases[] = {
        {"DOCTYPE", "<!DOCTYPE Query><Query/>", "document type"},
        {"internal entity", "<!DOCTYPE q [<!ENTITY e \"x\">]><q v=\"&e;\"/>", "document type"},
        {"entity expansion",
         "<!DOCTYPE q [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><q>&b;&b;&b;</q>",
         "document type"},
        {"external entity", "<!DOCTYPE q SYSTEM \"file:///etc/passwd\"><q/>", "document type"},
        {"undeclared entity", "<q v=\"&e;\"/>", "undefined entity"},
        {"deep nesting", nested, "nested too deeply"},
        {"truncated", "<?xml version=\"1.0\"?><Query><Header>", "no element found"},
        {"cut in a tag", "<Query><Header major=\"5", "unclosed token"},
        {"empty", "", "no element found"},
        {"two roots", "<a/><b/>", "junk after document element"},
        {"bad bytes", "<q v=\"\xFF\"/>", "invalid token"},
        {"too large", "<q>" + std::string(IQXXMLParser::kLargestDocument, ' ') + "</q>", "too large"},
        {"too many elements", "<q>" + Repeat("<a/>", IQXXMLParser::kMostNodes) + "</q>", "too many elements"},
        {"too many attributes", "<q>" + Repeat("<a b='' c=''/>", IQXXMLParser::kMostNodes / 3 + 1) + "</q>",
         "too many elements"},
        {"too many attributes on one element", manyAttributes, "too much memory"},
    };
    for (const Case& row : cases) {
        ZQString error;
        EXPECT_FALSE(Parse(row.bytes, &error)) << row.label;
        // Only a part of the message is compared, as several of the reasons are worded by Expat.
        EXPECT_NE(error.find(row.reason), ZQString::npos) << row.label << ": " << error;
        EXPECT_TRUE(error.starts_with("line ")) << error;
    }
    std::string deepEnough;
    // From here on the limits themselves are met exactly and must be accepted, so a change from
    // "more than" to "at least" in the parser shows up.
    for (int i = 0; i < IQXXMLParser::kDeepestNesting; ++i) deepEnough += "<a>";
    for (int i = 0; i < IQXXMLParser::kDeepestNesting; ++i) deepEnough += "</a>";
    EXPECT_TRUE(Parse(deepEnough));
    // The root counts, as do attributes.
    EXPECT_TRUE(Parse("<q a=''>" + Repeat("<a/>", IQXXMLParser::kMostNodes - 2) + "</q>"));
    // The two tags take 3 and 4 characters, so with the spaces the document has exactly the
    // largest size.
    EXPECT_TRUE(Parse("<q>" + std::string(IQXXMLParser::kLargestDocument - 7, ' ') + "</q>"));
}

TEST_F(XMLTest, TheDocumentKeepsTextAndOrderButNoComments) {
    const auto document = Parse(
        "<?xml version=\"1.0\"?><!-- saved --><Query b=\"2\" a=\"1\">text &amp; <![CDATA[<raw>]]><?pi x?>"
        "<Header/>&#x9;tail&#xF8F0;&#xF801;</Query>");
    ASSERT_TRUE(document);
    const IQXXMLDOMElement& root = document->GetDocumentElement();
    ASSERT_EQ(root.GetChildCount(), 3);
    EXPECT_EQ(root.GetChild(0)->GetNodeType(), IQXXMLDOMNode::Type::kText);
    // The CDATA section joins the text before it, and the instruction after it leaves no node, so
    // all of this is a single text.
    EXPECT_EQ(static_cast<const IQXXMLDOMText*>(root.GetChild(0))->GetData(), U"text & <raw>");
    EXPECT_EQ(root.GetChild(1)->GetNodeName(), U"Header");
    // An element without attributes has no attribute list at all, so callers must test for null
    // before they use it.
    EXPECT_FALSE(root.GetChild(1)->AsElement()->GetAttributes());
    // The pair for U+0001 is decoded as well when it is written as character references.
    EXPECT_EQ(static_cast<const IQXXMLDOMText*>(root.GetChild(2))->GetData(), U"\ttail\u0001");
    EXPECT_FALSE(root.GetChild(3));
    EXPECT_FALSE(root.GetChild(-1));
    EXPECT_EQ(root.GetAttributes()->GetItem(0)->GetName(), U"b");
    EXPECT_EQ(root.GetAttributes()->GetNamedItem(U"a")->GetValue(), U"1");
}

TEST_F(XMLTest, AFileIsReadToItsEndUnlessItIsTooLarge) {
    std::string big = "<q>";
    // Each element takes 15 bytes, about 300,000 in all, so a reader that works in blocks has to
    // cope with a character, or the pair, that is split between two of them.
    for (int i = 0; i < 20000; ++i) big += "<e v=\"\xEF\xA3\xB0\xEF\xA0\x81\"/>";  // U+F8F0 U+F801: a mapped U+0001
    big += "</q>";
    const auto document = ParseFile(fFolder.Write("big.xml", big));
    ASSERT_TRUE(document);
    const IQXXMLDOMElement& root = document->GetDocumentElement();
    ASSERT_EQ(root.GetChildCount(), 20000);
    EXPECT_EQ(*root.GetChild(19999)->AsElement()->FindAttribute(U"v"), U"\u0001");
    ZQString error;
    // The root is complete before the comment starts. The comment makes no node, yet its bytes
    // count towards the size.
    const std::string comment = "<q/><!--" + std::string(IQXXMLParser::kLargestDocument, 'x') + "-->";
    EXPECT_FALSE(ParseFile(fFolder.Write("comment.xml", comment), &error));
    EXPECT_EQ(error, "line 1: the document is too large");
    EXPECT_FALSE(StreamUtil::CreateFileStreamRead({fFolder.Path()}));
    EXPECT_FALSE(StreamUtil::CreateFileStreamRead({fFolder.Path("missing.xml")}));
}

}  // namespace
