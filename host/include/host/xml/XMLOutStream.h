#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/file/FileUtils.h"

/// The attributes of one element, in the order written.
using XMLAttributeList = std::vector<std::pair<WideString, WideString>>;

/// Writes one XML 1.0 document in UTF-8, with its declaration, onto a file. Elements carry attributes and other
/// elements; names must be XML names, and values may hold any character: the stream escapes markup, keeps TAB, LF
/// and CR as character references, and carries the control characters that XML forbids through a reversible mapping
/// (docs/xml-escapes.md) that the host's parser undoes.
///
///     const auto stream = UtilsBoss::QueryUtils<IXMLStreamUtils>()->CreateXMLOutStream(file);
///     if (!stream) return kFailure;
///     stream->Push(U"Query");
///     stream->WriteElement(U"Version", {{U"major", U"5"}, {U"minor", U"1"}});
///     stream->Pop();
///     return stream->Close();
///
/// Nothing reaches the file before Close, which replaces it as a whole: a stream that fails, or that goes away without
/// Close, leaves the file as it was. A misuse (a name that is no XML name, a second root, a Pop with nothing open)
/// raises an assertion, writes nothing and makes Close fail.
class IXMLOutStream {
public:
    virtual ~IXMLOutStream() = default;

    /// Opens an element inside the innermost open one; the first is the root. With `format`, the tag begins a line
    /// indented by its depth.
    virtual void Push(const WideString& name, const XMLAttributeList& attributes = {}, bool format = true) = 0;
    /// Closes the innermost open element. With `format`, the end tag of an element with children begins a line.
    virtual void Pop(bool format = true) = 0;
    /// An element without children, in one call: the same as Push and Pop.
    virtual void WriteElement(const WideString& name, const XMLAttributeList& attributes = {}, bool format = true) = 0;

    /// Closes the elements still open and writes the document. kSuccess, or the error of a misuse or of the write.
    /// The stream takes nothing after it.
    virtual ErrorCode Close() = 0;
};

inline constexpr ZQIID IID_IXMLSTREAMUTILS{0xBF35};

/// On the utilities boss.
class IXMLStreamUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IXMLSTREAMUTILS;

    /// Nil when the file cannot be written: its folder is missing, it is a folder, or its path has a null character.
    virtual std::unique_ptr<IXMLOutStream> CreateXMLOutStream(const QXFile& file) const = 0;
};
