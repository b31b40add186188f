#pragma once

#include "IFCAttrImportExport.h"
#include "host/attribute/AttributeCatalogue.h"
#include "host/core/Session.h"
#include "host/xml/XMLParser.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

/// Writes attribute elements into a file and reads them back, through the host's stream and parser.
class CodecTest : public EngineTest {
protected:
    static InterfacePtr<IWorkspace> Workspace() { return GetExecutionContextSession()->QueryWorkspace(); }
    static UID Named(ResourceKind kind, std::string_view name) { return Workspace()->FindOrCreate(kind, name); }

    /// A boss of the class holding `value`.
    static InterfacePtr<IZQUnknown> MakeAttribute(ClassID attribute, const AttributeValue& value) {
        InterfacePtr<IZQUnknown> boss = CreateBoss(attribute);
        InterfacePtr<IAttributeData>(boss)->Set(value);
        return boss;
    }

    static AttributeValue ValueOf(const IZQUnknown* boss) { return InterfacePtr<IAttributeData>(boss)->Get(); }

    /// Writes a document "Query" with what `write` puts into it, and answers the file's path. xmllint must accept it.
    template <class Write>
    std::string WriteQuery(const Write& write) {
        const std::string path = fFolder.Path("query" + std::to_string(fFiles++) + ".xml");
        const auto stream = UtilsBoss::QueryUtils<IXMLStreamUtils>()->CreateXMLOutStream({path});
        stream->Push(U"Query");
        write(*stream);
        EXPECT_EQ(stream->Close(), kSuccess);
        const ShellResult lint = RunShell("xmllint --noout '" + path + "'");
        EXPECT_EQ(lint.status, 0) << lint.output;
        return path;
    }

    /// The lines between the root's tags, without their indentation.
    template <class Write>
    std::vector<std::string> WrittenLines(const Write& write) {
        std::vector<std::string> lines;
        std::istringstream text(ReadFile(WriteQuery(write)));
        for (std::string line; std::getline(text, line);) lines.push_back(line.substr(line.find_first_not_of(' ')));
        // The declaration, the root's tags, and what stands between them.
        return lines.size() > 2 ? std::vector(lines.begin() + 2, lines.end() - 1) : std::vector<std::string>();
    }

    static std::unique_ptr<const IQXXMLDOMDocument> ParseFile(const std::string& path) {
        const auto stream = StreamUtil::CreateFileStreamRead({path});
        return QueryXMLParser()->Parse(*stream);
    }

    static std::unique_ptr<const IQXXMLDOMDocument> ParseText(std::string_view xml) {
        ZQString error;
        auto document = QueryXMLParser()->Parse(xml, &error);
        EXPECT_TRUE(document) << xml << ": " << error;
        return document;
    }

    /// The element children of the root, in order.
    static std::vector<const IQXXMLDOMElement*> Elements(const IQXXMLDOMDocument& document) {
        std::vector<const IQXXMLDOMElement*> elements;
        const IQXXMLDOMElement& root = document.GetDocumentElement();
        for (int32_t i = 0; i < root.GetChildCount(); ++i) {
            if (const IQXXMLDOMElement* element = root.GetChild(i)->AsElement()) elements.push_back(element);
        }
        return elements;
    }

    struct ImportCase {
        ClassID attribute;
        const char* element;
        /// Nothing when the import fails: then the boss keeps its value.
        std::optional<AttributeValue> expected;
        bool isFind = true;
    };

    /// Imports each element into a fresh boss of its class.
    void ExpectImports(std::span<const ImportCase> cases) {
        for (const ImportCase& row : cases) {
            SCOPED_TRACE(row.element);
            const auto document = ParseText(row.element);
            ASSERT_TRUE(document);
            const auto codec = CreateObject<IFCAttrImportExport>(row.attribute);
            ASSERT_TRUE(codec);
            codec->SetFind(row.isFind);
            const AttributeValue before = ValueOf(codec);
            EXPECT_EQ(codec->Import(document->GetDocumentElement()), row.expected.has_value());
            EXPECT_TRUE(IsSameValue(ValueOf(codec), row.expected.value_or(before)));
        }
    }

private:
    TemporaryFolder fFolder;
    int fFiles = 0;
};
