#include "TextStriderImplementationIDs.h"
#include "attributes/CFCAttrImportExport.h"
#include "attributes/FCAttrImpExpUtils.h"
#include "attributes/FontFamilyElement.h"
#include "attributes/NamedAttributeKinds.h"
#include "attributes/SessionWorkspace.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "host/core/Assert.h"
#include "host/core/StringUtils.h"
#include "host/database/IDataBase.h"
#include "host/font/IFontMgr.h"
#include "plugins/FactoryRecord.h"
#include "queries/SavedQueryXMLNames.h"

namespace {

using enum NamedAttributeKind;
using namespace FCAttrImpExpUtils;
namespace names = SavedQueryXMLNames;

/// The name of an object, or nothing when `uid` names no object of its kind (`missingObject`, if given, is reported
/// then) or an unnamed swatch, which is known only by its colour. Written as an empty name, either would be read back
/// as nothing, and the query would lose the criterion.
std::optional<ZQString> NameOf(IDataBase* database, UID uid, NamedAttributeKind kind, const char* missingObject) {
    const InterfacePtr<IResource> object(database, uid);
    const bool isThere = kind == kTextSwatch || kind == kEffectSwatch || kind == kGraphicSwatch
                             ? InterfacePtr<ISwatch>(database, uid) != nullptr
                             : object && object->GetKind() == NamedResourceKind(kind);
    if (!isThere) {
        if (missingObject) AssertFailed(missingObject);
        return std::nullopt;
    }
    if (!object || object->GetName().empty()) return std::nullopt;
    return object->GetName();
}

const char* MissingObjectMessage(NamedAttributeKind kind) {
    // clang-format off
    switch (kind) {
        case kTextSwatch:
        case kEffectSwatch:   return "renderingSetup";
        case kFontFamily:     return "fontFamily";
        case kCharacterStyle: return "styleHier";
        case kKinsokuTable:
        case kMojikumiTable:  return "nameInfo";
        default:              return nullptr;
    }
    // clang-format on
}

/// The data attributes of an object, after "cls_id".
std::optional<XMLAttributeList> Describe(IDataBase* database, UID uid, NamedAttributeKind kind) {
    if (kind == kFontFamily) {
        const InterfacePtr<IFontFamily> family(database, uid);
        if (!Assert(family, "fontFamily")) return std::nullopt;
        return FontFamilyElement::Describe(*family);
    }
    const auto name = NameOf(database, uid, kind, MissingObjectMessage(kind));
    if (!name) return std::nullopt;
    return XMLAttributeList{{names::kValue, ToWide(*name)}};
}

/// The object that the element names, in the workspace (see FindQueryObject); kInvalidUID when there is none.
UID Resolve(const IQXXMLDOMElement& element, NamedAttributeKind kind, bool isFind) {
    const InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    if (!workspace) return kInvalidUID;
    if (kind == kFontFamily) {
        const UID family = FontFamilyElement::FindFamily(element, *workspace);
        // A font searched for must be in use where the workspace keeps a list of fonts in use.
        const InterfacePtr<IUsedFontList> usedFonts(GetDataBase(workspace)->GetRoot());
        return family && isFind && usedFonts && !usedFonts->IsUsed(family) ? kInvalidUID : family;
    }
    const WideString* name = FindDataAttribute(element, names::kValue);
    return name ? FindQueryObject(NamedResourceKind(kind), ToUTF8(*name)) : kInvalidUID;
}

/// Attributes that refer to a swatch, a font family, a list style, a character style, a language or a table of the
/// workspace, by the object's name (a font by its PostScript name and technology).
class FCAttrImpExpUID final : public CFCAttrImportExport {
public:
    using CFCAttrImportExport::CFCAttrImportExport;

    /// Writes nothing for an attribute that refers to nothing, or to what cannot be named.
    void Export(ClassID attrClass, IXMLOutStream& stream, const WideString& elementName) override {
        const auto kind = FindNamedAttributeKind(attrClass);
        if (!kind || kind == kGraphicSwatch || kind == kConditions) {
            AssertFailed("Unknown boss find");
            return;
        }
        const auto uid = GetReference(*kind);
        IDataBase* database = GetSessionWorkspaceDataBase();
        if (!uid || !*uid || !database) return;
        if (const auto data = Describe(database, *uid, *kind)) {
            WriteAttributeElement(stream, elementName, attrClass, *data);
        }
    }

    bool Import(const IQXXMLDOMElement& element) override {
        const auto attrClass = ReadClass(element);
        const auto kind = attrClass ? FindNamedAttributeKind(*attrClass) : std::nullopt;
        if (!kind || kind == kGraphicSwatch || kind == kConditions) return false;
        const UID uid = Resolve(element, *kind, GetFind());
        return uid && SetReference(*kind, uid);
    }

private:
    /// Nothing when the boss lacks the value interface.
    std::optional<UID> GetReference(NamedAttributeKind kind) const {
        if (kind == kEffectSwatch) {
            const InterfacePtr<IGraphicAttrUID> reference(this);
            return reference ? reference->Get() : kInvalidUID;
        }
        const InterfacePtr<ITextAttrUID> reference(this);
        if (!Assert(reference, kind == kLanguage ? "iLangUIDData" : "iUIDData")) return std::nullopt;
        return reference->Get();
    }

    bool SetReference(NamedAttributeKind kind, UID uid) {
        const auto set = [uid](auto reference) {
            if (!Assert(reference, "newValue")) return false;
            reference->Set(uid);
            return true;
        };
        return kind == kEffectSwatch ? set(InterfacePtr<IGraphicAttrUID>(this)) : set(InterfacePtr<ITextAttrUID>(this));
    }
};

/// The swatches of page items.
class FCGraphicAttrImpExpUID final : public CFCAttrImportExport {
public:
    using CFCAttrImportExport::CFCAttrImportExport;

    /// Like the text kinds, it writes nothing for no swatch, or one that cannot be named.
    void Export(ClassID attrClass, IXMLOutStream& stream, const WideString& elementName) override {
        if (!Assert(FindNamedAttributeKind(attrClass) == kGraphicSwatch, "Unknown boss find")) return;
        const InterfacePtr<IGraphicAttrUID> reference(this);
        IDataBase* database = GetSessionWorkspaceDataBase();
        if (!Assert(reference, "iUIDData") || !database) return;
        if (const auto name = NameOf(database, reference->Get(), kGraphicSwatch, nullptr)) {
            WriteAttributeElement(stream, elementName, attrClass, {{names::kValue, ToWide(*name)}});
        }
    }

    bool Import(const IQXXMLDOMElement& element) override {
        const auto attrClass = ReadClass(element);
        if (!attrClass || FindNamedAttributeKind(*attrClass) != kGraphicSwatch) return false;
        const UID uid = Resolve(element, kGraphicSwatch, GetFind());
        if (!uid) return false;
        const InterfacePtr<IGraphicAttrUID> reference(this);
        if (!Assert(reference, "newValue")) return false;
        reference->Set(uid);
        return true;
    }
};

const Factory<FCAttrImpExpUID> kTextFactory(kFCAttrImpExpUIDImpl);
const Factory<FCGraphicAttrImpExpUID> kGraphicFactory(kFCGraphicAttrImpExpUIDImpl);

}  // namespace
