/*
 * Implements lookups on the in-memory XML tree and the two ways an element gains children. Lookups
 * return pointers into storage the tree owns, or null when nothing matches. Children are appended
 * at the end, which keeps them in document order.
 */
#include "xml/XMLDocument.h"

#include <algorithm>

namespace standin {
namespace {

template <class Vector>
bool HoldsIndex(const Vector& items, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < items.size();
}

}  // namespace

const IQXXMLDOMAttribute* XMLAttributes::GetItem(int32_t index) const {
    return HoldsIndex(fItems, index) ? &fItems[index] : nullptr;
}

const IQXXMLDOMAttribute* XMLAttributes::GetNamedItem(WideStringView name) const {
    // Compares names exactly, one after another; of two attributes with the same name, the one
    // added first is found.
    const auto found = std::ranges::find(fItems, name, &XMLAttribute::GetName);
    return found == fItems.end() ? nullptr : &*found;
}

const IQXXMLDOMAttributes* XMLElement::GetAttributes() const {
    return fAttributes.GetLength() == 0 ? nullptr : &fAttributes;
}

const WideString* XMLElement::FindAttribute(WideStringView name) const {
    const IQXXMLDOMAttribute* attribute = fAttributes.GetNamedItem(name);
    return attribute ? &attribute->GetValue() : nullptr;
}

const IQXXMLDOMNode* XMLElement::GetChild(int32_t index) const {
    return HoldsIndex(fChildren, index) ? fChildren[index].get() : nullptr;
}

XMLElement& XMLElement::AddElement(WideString name) {
    auto element = std::make_unique<XMLElement>(std::move(name));
    // Taken before the move empties the pointer; the element itself stays where it is on the heap.
    XMLElement& added = *element;
    fChildren.push_back(std::move(element));
    return added;
}

void XMLElement::AddText(WideStringView data) {
    // The cast yields null if the last child is an element, so text after an element starts a new
    // node.
    auto* last = fChildren.empty() ? nullptr : dynamic_cast<XMLText*>(fChildren.back().get());
    if (!last) {
        auto text = std::make_unique<XMLText>();
        last = text.get();
        fChildren.push_back(std::move(text));
    }
    last->Append(data);
}

}  // namespace standin
