#pragma once

#include <optional>

#include "host/xml/XMLDOM.h"
#include "host/xml/XMLOutStream.h"

class IFontFamily;
class IWorkspace;

/// A font family travels as the PostScript name and the technology of its plain font. The font codec and its fallback
/// handler share this.
namespace FontFamilyElement {

/// "psname" and "technology" of the family's first style; nothing, with the assertion "font", when that style has no
/// installed font.
std::optional<XMLAttributeList> Describe(const IFontFamily& family);

/// The family of the installed font that "psname" names, in `workspace`, which gets the family if it lacks it;
/// kInvalidUID when the name is empty or names no installed font, which is noted as missing. "technology" is not read.
UID FindFamily(const IQXXMLDOMElement& element, IWorkspace& workspace);

}  // namespace FontFamilyElement
