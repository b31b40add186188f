#pragma once

#include "host/xml/XMLElements.h"

namespace standin {

/// An element of a document's structure.
inline constexpr ClassID kXMLElementBoss{0xBF01};
// Owned items on U+FEFF, which pair up like brackets within a thread. The first is the element around their text.
inline constexpr ClassID kXMLStartTagBoss{0xBF02};
inline constexpr ClassID kXMLEndTagBoss{0xBF03};

/// On a document: the root of its structure, if it has one.
using IXMLRootData = IData<UID, 0xBF03>;

UIDRef CreateStructureElement(const UIDRef& tag, const XMLContentReference& content, std::vector<UID> children);
/// For a story that is about to be built.
UIDRef CreateStartTag(const UIDRef& tag);

}  // namespace standin
