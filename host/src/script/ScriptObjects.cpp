#include "script/ScriptObjects.h"

#include "attribute/Workspace.h"
#include "core/BossTable.h"
#include "host/attribute/Resources.h"
#include "host/core/Session.h"
#include "host/script/IScript.h"
#include "layout/Layout.h"
#include "xml/DocumentStructure.h"

namespace standin {
namespace {

/// The workspace's database: where the application and its preference objects live.
IDataBase* GetSessionDataBase() {
    const ISession* session = GetExecutionContextSession();
    return session ? GetDataBase(session->QueryWorkspace()) : nullptr;
}

ScriptID StyleType(const IZQUnknown* style) {
    const InterfacePtr<IResource> resource(style);
    switch (resource ? resource->GetKind() : ResourceKind::kSwatch) {
        case ResourceKind::kCharacterStyle:
            return ScriptTypes::kCharacterStyle;
        case ResourceKind::kParagraphStyle:
            return ScriptTypes::kParagraphStyle;
        case ResourceKind::kObjectStyle:
            return ScriptTypes::kObjectStyle;
        default:
            return {};
    }
}

/// The script object of whatever lives in a database, or of the session. Its kind follows its boss.
class DataBaseScriptObject final : public CZQUnknown<IScript> {
public:
    using CZQUnknown::CZQUnknown;

    ScriptID GetObjectType(const ScriptInfo::RequestContext&) const override {
        const ClassID boss = GetClass(this);
        if (boss == kSessionBoss) return ScriptTypes::kApplication;
        if (boss == kDocumentBoss) return ScriptTypes::kDocument;
        if (boss == kTextStoryBoss) return ScriptTypes::kStory;
        if (boss == kTextFrameBoss) return ScriptTypes::kTextFrame;
        if (boss == kGroupBoss || boss == kFrameBoss) return ScriptTypes::kPageItem;
        if (boss == kXMLElementBoss) return ScriptTypes::kXMLElement;
        if (boss == kSwatchBoss) return ScriptTypes::kSwatch;
        if (boss == kStyleBoss) return StyleType(this);
        return {};
    }
    ScriptID GetScriptClass(const ScriptInfo::RequestContext& context) const override { return GetObjectType(context); }
    IDataBase* GetDataBase(const ScriptInfo::RequestContext&) const override {
        return GetClass(this) == kSessionBoss ? GetSessionDataBase() : ::GetDataBase(this);
    }
};

class TextScriptObject final : public CZQUnknown<IScript> {
public:
    using CZQUnknown::CZQUnknown;

    ScriptID GetObjectType(const ScriptInfo::RequestContext&) const override { return ScriptTypes::kText; }
    ScriptID GetScriptClass(const ScriptInfo::RequestContext&) const override { return ScriptTypes::kText; }
    IDataBase* GetDataBase(const ScriptInfo::RequestContext&) const override {
        return ::GetDataBase(InterfacePtr<ITextScriptRange>(this)->QueryTextModel());
    }
};

class PreferenceScriptObject final : public CZQUnknown<IScript> {
public:
    using CZQUnknown::CZQUnknown;

    ScriptID GetObjectType(const ScriptInfo::RequestContext&) const override { return fClass; }
    ScriptID GetScriptClass(const ScriptInfo::RequestContext&) const override { return fClass; }
    IDataBase* GetDataBase(const ScriptInfo::RequestContext&) const override { return GetSessionDataBase(); }

    void SetClass(ScriptID objectClass) { fClass = objectClass; }

private:
    ScriptID fClass;
};

constexpr ClassID kScriptedBosses[] = {kSessionBoss, kDocumentBoss,   kTextStoryBoss, kTextFrameBoss, kGroupBoss,
                                       kFrameBoss,   kXMLElementBoss, kSwatchBoss,    kStyleBoss};

const BossTable kDataBaseObjects(kScriptedBosses, {Host<DataBaseScriptObject>()});
const BossTable kBosses{
    {kTextScriptObjectBoss, {Host<TextScriptObject>(), Host<TextScriptRange>()}},
    {kPreferencesScriptObjectBoss, {Host<PreferenceScriptObject>()}},
};

}  // namespace

InterfacePtr<IScript> CreatePreferenceObject(ScriptID objectClass) {
    auto object = CreateObject<IScript>(kPreferencesScriptObjectBoss);
    if (object) static_cast<PreferenceScriptObject*>(object.get())->SetClass(objectClass);
    return object;
}

}  // namespace standin
