#include "host/xml/XMLParser.h"

#include <expat.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "core/BossTable.h"
#include "host/core/StringUtils.h"
#include "xml/XMLCharacters.h"
#include "xml/XMLDocument.h"

namespace standin {
namespace {

inline constexpr ClassID kXMLParserServiceProviderBoss{0x17C05};

constexpr size_t kReadBlockSize = 65536;

WideString ToText(const XML_Char* utf8) {
    return UnmapForbiddenCharacters(ToWide(utf8));
}

// What Expat allocates for the documents that one thread parses is drawn from a budget: whatever a document holds,
// such as one start tag with half a million attributes, Expat then keeps no more than a few times the largest
// document, and takes no longer than the time to fill that.
namespace expat_memory {

constexpr size_t kBudget = 6 * IQXXMLParser::kLargestDocument;
// Each block starts with its size, in a header that keeps the rest aligned as malloc's blocks are.
constexpr size_t kHeader = alignof(std::max_align_t);

thread_local size_t tUsed = 0;

void* StartOf(void* block) {
    return static_cast<char*>(block) - kHeader;
}

size_t SizeOf(void* block) {
    size_t size = 0;
    std::memcpy(&size, StartOf(block), sizeof size);
    return size;
}

void* Reallocate(void* block, size_t size) {
    const size_t old = block ? SizeOf(block) : 0;
    if (size > kBudget || tUsed - old > kBudget - size) return nullptr;
    void* start = std::realloc(block ? StartOf(block) : nullptr, kHeader + size);
    if (!start) return nullptr;
    tUsed = tUsed - old + size;
    std::memcpy(start, &size, sizeof size);
    return static_cast<char*>(start) + kHeader;
}

void* Allocate(size_t size) {
    return Reallocate(nullptr, size);
}

void Free(void* block) {
    if (!block) return;
    tUsed -= SizeOf(block);
    std::free(StartOf(block));
}

constexpr XML_Memory_Handling_Suite kSuite{&Allocate, &Reallocate, &Free};

}  // namespace expat_memory

/// Builds the tree of one document from Expat's events, and stops Expat at anything that it does not accept.
class TreeBuilder {
public:
    TreeBuilder() : fParser(XML_ParserCreate_MM(nullptr, &expat_memory::kSuite, nullptr)) {
        XML_SetUserData(fParser, this);
        XML_SetElementHandler(fParser, &TreeBuilder::OnStart, &TreeBuilder::OnEnd);
        XML_SetCharacterDataHandler(fParser, &TreeBuilder::OnText);
        XML_SetStartDoctypeDeclHandler(fParser, &TreeBuilder::OnDoctype);
        XML_SetEntityDeclHandler(fParser, &TreeBuilder::OnEntityDeclaration);
        XML_SetExternalEntityRefHandler(fParser, &TreeBuilder::OnExternalEntity);
        XML_SetParamEntityParsing(fParser, XML_PARAM_ENTITY_PARSING_NEVER);
    }
    ~TreeBuilder() { XML_ParserFree(fParser); }
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    /// False once the document is refused.
    bool Feed(std::string_view bytes, bool isLast) {
        if (!fProblem.empty()) return false;
        fSize += bytes.size();
        if (fSize > IQXXMLParser::kLargestDocument) return Refuse("the document is too large");
        if (XML_Parse(fParser, bytes.data(), static_cast<int>(bytes.size()), isLast) != XML_STATUS_OK) {
            if (!fProblem.empty()) return Refuse(fProblem);
            const XML_Error code = XML_GetErrorCode(fParser);
            return Refuse(code == XML_ERROR_NO_MEMORY ? "the document needs too much memory" : XML_ErrorString(code));
        }
        return true;
    }

    std::unique_ptr<const IQXXMLDOMDocument> TakeDocument(ZQString* error) {
        if (fProblem.empty() && !fRoot) Refuse("no element found");
        if (!fProblem.empty()) {
            if (error) *error = fProblem;
            return nullptr;
        }
        return std::make_unique<XMLDocument>(std::move(fRoot));
    }

private:
    static TreeBuilder& Of(void* data) { return *static_cast<TreeBuilder*>(data); }

    static void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        TreeBuilder& builder = Of(data);
        if (Length(builder.fOpen) == IQXXMLParser::kDeepestNesting)
            return builder.Stop("elements are nested too deeply");
        builder.fNodes += 1 + static_cast<size_t>(XML_GetSpecifiedAttributeCount(builder.fParser)) / 2;
        if (builder.fNodes > IQXXMLParser::kMostNodes) return builder.Stop("the document has too many elements");
        builder.FlushText();
        XMLElement& element =
            builder.fOpen.empty() ? builder.MakeRoot(ToWide(name)) : builder.fOpen.back()->AddElement(ToWide(name));
        for (const XML_Char** pair = attributes; pair[0]; pair += 2) {
            element.EditAttributes().Add(ToWide(pair[0]), ToText(pair[1]));
        }
        builder.fOpen.push_back(&element);
    }

    static void OnEnd(void* data, const XML_Char*) {
        TreeBuilder& builder = Of(data);
        builder.FlushText();
        builder.fOpen.pop_back();
    }

    static void OnText(void* data, const XML_Char* text, int length) {
        Of(data).fPendingText.append(text, static_cast<size_t>(length));
    }

    static void OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        Of(data).Stop("a document type declaration is not accepted");
    }

    static void OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                    const XML_Char*, const XML_Char*, const XML_Char*) {
        Of(data).Stop("an entity declaration is not accepted");
    }

    static int OnExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
        return XML_STATUS_ERROR;
    }

    XMLElement& MakeRoot(WideString name) {
        fRoot = std::make_unique<XMLElement>(std::move(name));
        return *fRoot;
    }

    /// Text arrives in pieces, and an escape sequence may be split between two.
    void FlushText() {
        if (fPendingText.empty() || fOpen.empty()) return;
        fOpen.back()->AddText(UnmapForbiddenCharacters(ToWide(fPendingText)));
        fPendingText.clear();
    }

    void Stop(std::string_view problem) {
        if (fProblem.empty()) fProblem = WithLine(problem);
        XML_StopParser(fParser, XML_FALSE);
    }

    bool Refuse(std::string_view problem) {
        if (fProblem.empty()) fProblem = WithLine(problem);
        return false;
    }

    ZQString WithLine(std::string_view problem) const {
        return "line " + std::to_string(XML_GetCurrentLineNumber(fParser)) + ": " + ZQString(problem);
    }

    XML_Parser fParser;
    std::unique_ptr<XMLElement> fRoot;
    std::vector<XMLElement*> fOpen;
    std::string fPendingText;
    size_t fSize = 0;
    size_t fNodes = 0;  ///< elements and attributes
    ZQString fProblem;
};

class XMLParser final : public CZQUnknown<IQXXMLParser> {
public:
    using CZQUnknown::CZQUnknown;

    std::unique_ptr<const IQXXMLDOMDocument> Parse(std::string_view bytes, ZQString* error) const override {
        TreeBuilder builder;
        builder.Feed(bytes, true);
        return builder.TakeDocument(error);
    }

    /// Expat scans a token afresh each time it is given more of it, so that a long comment or value fed in blocks
    /// would cost time in the square of its length. The file is read whole, up to a byte beyond the largest document
    /// taken, and parsed in one call.
    std::unique_ptr<const IQXXMLDOMDocument> Parse(IFileReadStream& stream, ZQString* error) const override {
        std::string bytes;
        std::array<char, kReadBlockSize> block;
        while (bytes.size() <= IQXXMLParser::kLargestDocument) {
            const size_t count = stream.Read(block);
            if (stream.HasFailed()) {
                if (error) *error = "the file cannot be read";
                return nullptr;
            }
            if (count == 0) break;
            bytes.append(block.data(), count);
        }
        return Parse(bytes, error);
    }
};

class XMLParserServiceProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    ServiceID GetServiceID() const override { return kXMLParserService; }
    bool IsDefaultServiceProvider() const override { return true; }
    Instantiation GetInstantiationPolicy() const override { return Instantiation::kPerSession; }
    Threading GetThreadingPolicy() const override { return Threading::kAnyThread; }
};

const BossTable kBosses{
    {kXMLParserServiceProviderBoss, {Host<XMLParserServiceProvider>(), Host<XMLParser>()}},
};

}  // namespace
}  // namespace standin
