/*
 * Writes an XML document as UTF-8 text, collected in one string and handed to the file when the
 * stream is closed. Push opens an element, Pop closes the innermost one, and a stack of open
 * elements supplies the closing names and the indentation. A start tag is left without its ">"
 * until the next call shows whether the element has a child. The first misuse marks the stream as
 * failed for good, and Close then reports failure and writes nothing.
 */
#include "host/xml/XMLOutStream.h"

#include <algorithm>

#include "core/BossTable.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "xml/XMLCharacters.h"

namespace standin {
namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr std::string_view kIndentStep = "  ";

/// The entity or character reference of a character that cannot stand as itself in an attribute value.
std::string_view AttributeReference(UTF32TextChar c) {
    // clang-format off
    switch (c) {
        case U'&':  return "&amp;";
        case U'<':  return "&lt;";
        case U'>':  return "&gt;";
        case U'"':  return "&quot;";
        case U'\t': return "&#9;";
        case U'\n': return "&#10;";
        case U'\r': return "&#13;";
        default:    return {};
    }
    // clang-format on
}

// Copies plain runs whole and puts a reference between them: "a<b" is appended as "a", "&lt;" and
// "b". Mapping runs first, so its output is checked for special characters too.
void AppendAttributeValue(ZQString& out, WideStringView value) {
    const WideString mapped = MapForbiddenCharacters(value);
    WideStringView rest = mapped;
    while (!rest.empty()) {
        const auto special = std::ranges::find_if(rest, [](UTF32TextChar c) { return !AttributeReference(c).empty(); });
        const size_t plainLength = static_cast<size_t>(special - rest.begin());
        out += ToUTF8(rest.substr(0, plainLength));
        if (special == rest.end()) break;
        out += AttributeReference(*special);
        // Skips the plain run and the special character after it, which makes each round shorten
        // the rest.
        rest.remove_prefix(plainLength + 1);
    }
}

bool HasDistinctNames(const XMLAttributeList& attributes) {
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute) {
        // Compares with later attributes only, as earlier pairs have been checked; the cost is
        // quadratic in the length of the list.
        const auto sameName = [&](const auto& other) { return other.first == attribute->first; };
        if (std::any_of(std::next(attribute), attributes.end(), sameName)) return false;
    }
    return true;
}

/// Builds the document in memory and writes it as a whole on Close.
class XMLOutStream final : public IXMLOutStream {
public:
    explicit XMLOutStream(QXFile file) : fFile(std::move(file)) { fText = kDeclaration; }

    void Push(const WideString& name, const XMLAttributeList& attributes, bool format) override {
        // Checked before any text is added, so a refused element leaves the text and the stack as
        // they were.
        if (!CanOpen(name, attributes)) return;
        FinishStartTag();
        // The depth is taken before this element joins the stack. The root gets depth 0 and a new
        // line after the declaration, its child depth 1 and two spaces.
        if (format) BeginLine(Length(fOpen));
        fText += '<';
        fText += ToUTF8(name);
        for (const auto& [attributeName, value] : attributes) {
            fText += ' ';
            fText += ToUTF8(attributeName);
            fText += "=\"";
            AppendAttributeValue(fText, value);
            fText += '"';
        }
        if (!fOpen.empty()) fOpen.back().hasChildren = true;
        fOpen.push_back({name});
        fStartTagOpen = true;
        fHadRoot = true;
    }

    void Pop(bool format) override {
        // A Pop without an open element fails the whole stream, not just this call.
        if (!Assert(!fClosed && !fOpen.empty(), "No XML element is open")) return Fail();
        const OpenElement element = std::move(fOpen.back());
        // Removed before BeginLine, so that the closing tag is indented as far as its start tag
        // was.
        fOpen.pop_back();
        // Nothing was pushed since this element's start tag, so it ends as an empty element and
        // needs no closing tag.
        if (std::exchange(fStartTagOpen, false)) {
            fText += "/>";
            return;
        }
        if (format && element.hasChildren) BeginLine(Length(fOpen));
        fText += "</";
        fText += ToUTF8(element.name);
        fText += '>';
    }

    void WriteElement(const WideString& name, const XMLAttributeList& attributes, bool format) override {
        const size_t depth = fOpen.size();
        Push(name, attributes, format);
        // Push may have refused the element; popping regardless would close its parent instead.
        if (fOpen.size() > depth) Pop(format);
    }

    // Closes elements that are still open, then writes. The flag is set after that loop because
    // Pop refuses to work on a closed stream. A second call returns failure without writing again.
    ErrorCode Close() override {
        if (!Assert(!fClosed, "The XML stream is closed already")) return kFailure;
        while (!fOpen.empty() && !fFailed) Pop(true);
        fClosed = true;
        if (fFailed || !Assert(fHadRoot, "An XML document needs a root element")) return kFailure;
        fText += '\n';
        return WFileUtility(fFile).Write(fText);
    }

private:
    struct OpenElement {
        WideString name;
        bool hasChildren = false;
    };

    bool CanOpen(const WideString& name, const XMLAttributeList& attributes) {
        const bool isName = IsXMLName(name) && std::ranges::all_of(attributes, [](const auto& attribute) {
                                return IsXMLName(attribute.first);
                            });
        // The chain stops at the first check that does not hold, so one call raises one assertion
        // at most.
        const bool canOpen = Assert(!fClosed, "The XML stream is closed already") &&
                             Assert(!fOpen.empty() || !fHadRoot, "An XML document has one root element") &&
                             Assert(isName, "Not an XML name") &&
                             Assert(HasDistinctNames(attributes), "An XML attribute is given twice");
        if (!canOpen) Fail();
        // An earlier failure also refuses the element, even if its own checks pass.
        return canOpen && !fFailed;
    }

    void FinishStartTag() {
        if (std::exchange(fStartTagOpen, false)) fText += '>';
    }

    void BeginLine(int32_t depth) {
        fText += '\n';
        for (int32_t level = 0; level < depth; ++level) fText += kIndentStep;
    }

    void Fail() { fFailed = true; }

    QXFile fFile;
    ZQString fText;
    std::vector<OpenElement> fOpen;
    bool fStartTagOpen = false;
    bool fHadRoot = false;
    bool fFailed = false;
    bool fClosed = false;
};

class XMLStreamUtils final : public CZQUnknown<IXMLStreamUtils> {
public:
    using CZQUnknown::CZQUnknown;

    std::unique_ptr<IXMLOutStream> CreateXMLOutStream(const QXFile& file) const override {
        // Callers get null, not a stream, when the file cannot be opened for writing.
        if (!WFileUtility(file).CanOpen(WFileUtility::Access::kWrite)) return nullptr;
        return std::make_unique<XMLOutStream>(file);
    }
};

const BossTable kBosses{{kUtilsBoss, {Host<XMLStreamUtils>()}}};

}  // namespace
}  // namespace standin
