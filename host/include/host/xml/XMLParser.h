#pragma once

#include <memory>

#include "host/core/Services.h"
#include "host/core/Session.h"
#include "host/file/StreamUtil.h"
#include "host/xml/XMLDOM.h"

inline constexpr ServiceID kXMLParserService{0x17C05};
inline constexpr ZQIID IID_IQXXMLPARSER{0x17C13};

/// Parses well-formed XML 1.0 into a read-only document. It treats its input as hostile: it refuses a DOCTYPE (so no
/// entity can be declared, fetched or expanded), elements nested deeper than kDeepestNesting, more than kMostNodes
/// elements and attributes together, more than kLargestDocument bytes, and what would take Expat more memory than a
/// few times kLargestDocument; so a document costs time in proportion to its size, and memory of a few times
/// kLargestDocument at most. A document that is not well-formed, or is cut
/// short, is refused as well.
class IQXXMLParser : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IQXXMLPARSER;

    static constexpr int32_t kDeepestNesting = 256;
    static constexpr size_t kMostNodes = 100'000;
    static constexpr size_t kLargestDocument = size_t{4} << 20;

    /// Nil when the document is refused; then `error`, if given, says why, with the line.
    virtual std::unique_ptr<const IQXXMLDOMDocument> Parse(std::string_view bytes, ZQString* error = nullptr) const = 0;
    /// The same for what the stream gives up to its end. A read error refuses the document.
    virtual std::unique_ptr<const IQXXMLDOMDocument> Parse(IFileReadStream& stream,
                                                           ZQString* error = nullptr) const = 0;
};

/// The default provider of the parser service, from the session's registry; nil without a session.
inline InterfacePtr<IQXXMLParser> QueryXMLParser() {
    const InterfacePtr<IJ7ServiceRegistry> registry = QuerySessionInterface<IJ7ServiceRegistry>();
    return registry ? InterfacePtr<IQXXMLParser>(registry->QueryDefaultServiceProvider(kXMLParserService).get())
                    : nullptr;
}
