/*
 * Turns a font family into the two attributes that stand for it in a saved query, and turns them
 * back into a family. The way out goes from the family through the font of its first style to a
 * PostScript name. The way in goes from that name through the installed font to a family name,
 * which the workspace finds or creates.
 */
#include "attributes/FontFamilyElement.h"

#include "attributes/FCAttrImpExpUtils.h"
#include "attributes/FCQueryDataStringUtils.h"
#include "attributes/MissingNames.h"
#include "host/attribute/Resources.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/font/IFontMgr.h"
#include "queries/SavedQueryXMLNames.h"

namespace FontFamilyElement {

std::optional<XMLAttributeList> Describe(const IFontFamily& family) {
    const std::vector<ZQString> styles = family.GetStyleNames();
    // The test for an empty list comes first because front() on an empty vector is undefined.
    const InterfacePtr<IZQFont> font = styles.empty() ? nullptr : family.QueryFace(styles.front());
    if (!Assert(font, "font")) return std::nullopt;
    return XMLAttributeList{
        {SavedQueryXMLNames::kPSName, ToWide(font->GetPostScriptName())},
        {SavedQueryXMLNames::kTechnology,
         FCQueryDataStringUtils::FontTechnologyNames(static_cast<int32_t>(font->GetTechnology()))},
    };
}

UID FindFamily(const IQXXMLDOMElement& element, IWorkspace& workspace) {
    const WideString* postScriptName = FCAttrImpExpUtils::FindDataAttribute(element, SavedQueryXMLNames::kPSName);
    if (!postScriptName || postScriptName->empty()) return kInvalidUID;
    const InterfacePtr<IFontMgr> fonts = QuerySessionInterface<IFontMgr>();
    const InterfacePtr<IZQFont> font = fonts ? fonts->QueryFont(ToUTF8(*postScriptName)) : nullptr;
    if (!font) {
        // An absent or empty name has returned above without a note, so the log gets real names
        // only.
        MissingNameLog::Note(ResourceKind::kFontFamily, ToUTF8(*postScriptName));
        return kInvalidUID;
    }
    return workspace.FindOrCreate(ResourceKind::kFontFamily, font->GetFamilyName());
}

}  // namespace FontFamilyElement
