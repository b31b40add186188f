/*
 * Holds a parsed XML document as a tree that readers see through const DOM interfaces. The
 * document owns the root, each element owns its attributes and children, and nodes are freed with
 * their parent. Code that builds the tree works on the concrete classes, whose extra methods
 * append text, attributes and elements.
 */
#pragma once

#include <memory>
#include <vector>

#include "host/xml/XMLDOM.h"

namespace standin {

class XMLText final : public IQXXMLDOMText {
public:
    Type GetNodeType() const override { return Type::kText; }
    const WideString& GetNodeName() const override { return fNoName; }
    const IQXXMLDOMElement* AsElement() const override { return nullptr; }
    const WideString& GetData() const override { return fData; }

    void Append(WideStringView data) { fData += data; }

private:
    // Stays empty: the interface returns the name by reference, so a text node needs a string to
    // refer to.
    WideString fNoName;
    WideString fData;
};

class XMLAttribute final : public IQXXMLDOMAttribute {
public:
    XMLAttribute(WideString name, WideString value) : fName(std::move(name)), fValue(std::move(value)) {}

    const WideString& GetName() const override { return fName; }
    const WideString& GetValue() const override { return fValue; }

private:
    WideString fName;
    WideString fValue;
};

class XMLAttributes final : public IQXXMLDOMAttributes {
public:
    int32_t GetLength() const override { return static_cast<int32_t>(fItems.size()); }
    const IQXXMLDOMAttribute* GetItem(int32_t index) const override;
    const IQXXMLDOMAttribute* GetNamedItem(WideStringView name) const override;

    // Does not look for duplicates. Growing the vector can move its items, so pointers from
    // GetItem or GetNamedItem must not be kept across a call.
    void Add(WideString name, WideString value) { fItems.emplace_back(std::move(name), std::move(value)); }

private:
    std::vector<XMLAttribute> fItems;
};

class XMLElement final : public IQXXMLDOMElement {
public:
    explicit XMLElement(WideString name) : fName(std::move(name)) {}

    Type GetNodeType() const override { return Type::kElement; }
    const WideString& GetNodeName() const override { return fName; }
    const IQXXMLDOMElement* AsElement() const override { return this; }
    const IQXXMLDOMAttributes* GetAttributes() const override;
    const WideString* FindAttribute(WideStringView name) const override;
    int32_t GetChildCount() const override { return static_cast<int32_t>(fChildren.size()); }
    const IQXXMLDOMNode* GetChild(int32_t index) const override;

    XMLAttributes& EditAttributes() { return fAttributes; }
    // The returned reference stays valid while siblings are added, since the list holds pointers
    // to its nodes and not the nodes themselves.
    XMLElement& AddElement(WideString name);
    /// Joins the text node at the end, if there is one.
    void AddText(WideStringView data);

private:
    WideString fName;
    XMLAttributes fAttributes;
    std::vector<std::unique_ptr<IQXXMLDOMNode>> fChildren;
};

class XMLDocument final : public IQXXMLDOMDocument {
public:
    // The root must not be null, because GetDocumentElement dereferences it unchecked.
    explicit XMLDocument(std::unique_ptr<XMLElement> root) : fRoot(std::move(root)) {}

    const IQXXMLDOMElement& GetDocumentElement() const override { return *fRoot; }

private:
    std::unique_ptr<XMLElement> fRoot;
};

}  // namespace standin
