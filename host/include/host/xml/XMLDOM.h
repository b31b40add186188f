#pragma once

#include "host/core/Types.h"

class IQXXMLDOMElement;

/// A parsed XML document, read-only. Text is given as it was before the stream escaped it: entities and character
/// references are resolved, and the mapping of forbidden control characters is undone (docs/xml-escapes.md).
/// Comments and processing instructions are left out; a document holds no DOCTYPE (the parser refuses one).
class IQXXMLDOMNode {
public:
    enum class Type { kElement, kText };

    virtual ~IQXXMLDOMNode() = default;

    virtual Type GetNodeType() const = 0;
    /// An element's name; empty for text.
    virtual const WideString& GetNodeName() const = 0;
    /// Nil for text.
    virtual const IQXXMLDOMElement* AsElement() const = 0;
};

/// The characters between two tags, CDATA sections included; neighbouring runs form one node.
class IQXXMLDOMText : public IQXXMLDOMNode {
public:
    virtual const WideString& GetData() const = 0;
};

class IQXXMLDOMAttribute {
public:
    virtual ~IQXXMLDOMAttribute() = default;

    virtual const WideString& GetName() const = 0;
    virtual const WideString& GetValue() const = 0;
};

/// The attributes of an element, in document order.
class IQXXMLDOMAttributes {
public:
    virtual ~IQXXMLDOMAttributes() = default;

    virtual int32_t GetLength() const = 0;
    /// Nil outside 0 to GetLength() - 1.
    virtual const IQXXMLDOMAttribute* GetItem(int32_t index) const = 0;
    /// Names are compared exactly; nil when there is no such attribute.
    virtual const IQXXMLDOMAttribute* GetNamedItem(WideStringView name) const = 0;
};

class IQXXMLDOMElement : public IQXXMLDOMNode {
public:
    /// Nil when the element has no attribute.
    virtual const IQXXMLDOMAttributes* GetAttributes() const = 0;
    /// The value of the attribute of that name; nil when there is none.
    virtual const WideString* FindAttribute(WideStringView name) const = 0;

    /// Elements and text, in document order.
    virtual int32_t GetChildCount() const = 0;
    /// Nil outside 0 to GetChildCount() - 1.
    virtual const IQXXMLDOMNode* GetChild(int32_t index) const = 0;
};

class IQXXMLDOMDocument {
public:
    virtual ~IQXXMLDOMDocument() = default;

    /// The root element; a parsed document always has one.
    virtual const IQXXMLDOMElement& GetDocumentElement() const = 0;
};
