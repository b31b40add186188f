#include "host/attribute/ImportService.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/BossTable.h"
#include "host/attribute/Resources.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"

namespace standin {
namespace {

UID FindUnnamedSwatch(const IWorkspace& workspace, const SwatchColor& color) {
    IDataBase* database = GetDataBase(&workspace);
    for (const UID uid : workspace.List(ResourceKind::kSwatch)) {
        const bool isUnnamed = GetResourceName({database, uid}).empty();
        if (isUnnamed && InterfacePtr<ISwatch>(database, uid)->GetColor() == color) return uid;
    }
    return kInvalidUID;
}

UID FindCounterpart(const IResource& resource, const IWorkspace& workspace) {
    const InterfacePtr<ISwatch> swatch(&resource);
    if (swatch && resource.GetName().empty()) return FindUnnamedSwatch(workspace, swatch->GetColor());
    return workspace.Find(resource.GetKind(), resource.GetName());
}

class ImportService final : public CZQUnknown<IImportService> {
public:
    using CZQUnknown::CZQUnknown;

    UID Convert(const UIDRef& source, IDataBase* target, WhenMissing whenMissing) override {
        const InterfacePtr<IResource> resource(source);
        const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(target);
        if (!resource || !workspace) return kInvalidUID;
        if (source.GetDataBase() == target) return source.GetUID();

        UID uid = FindCounterpart(*resource, *workspace);
        const bool isScrap = target->GetMagicBytes() != DBUtils::kDocumentMagicBytes;
        if (whenMissing == WhenMissing::kDrop || (uid && !isScrap)) return uid;

        if (!uid) {
            uid = workspace->FindOrCreate(resource->GetKind(), resource->GetName());
            fImported.emplace(target, uid);
        }
        // A style can refer to itself, through its bullet style for instance.
        if (std::ranges::find(fBeingCopied, source) == fBeingCopied.end()) {
            fBeingCopied.push_back(source);
            CopyDefinition(source, {target, uid});
            fBeingCopied.pop_back();
        }
        return uid;
    }

    bool IsImported(const UIDRef& object) const override { return fImported.contains(object); }

private:
    static void CopyDefinition(const UIDRef& source, const UIDRef& copy) {
        if (const InterfacePtr<ISwatch> swatch{source}) InterfacePtr<ISwatch>(copy)->SetColor(swatch->GetColor());
        if (const InterfacePtr<IStyleAttributes> style{source}) {
            InterfacePtr<IStyleAttributes>(copy)->SetAttributes(AttributeBossUtilities::ConvertAttributeBossList(
                source.GetDataBase(), style->GetAttributes(), copy.GetDataBase(), WhenMissing::kImport));
        }
    }

    std::vector<UIDRef> fBeingCopied;
    std::set<UIDRef> fImported;
};

class ImportedUIDMap final : public CZQUnknown<IImportedUIDMap> {
public:
    using CZQUnknown::CZQUnknown;

    UID Find(const UIDRef& source, IDataBase* target) const override {
        const auto found = fCopies.find({source, target});
        return found != fCopies.end() && target->IsValidUID(found->second) ? found->second : kInvalidUID;
    }

    void Add(const UIDRef& source, const UIDRef& copy) override {
        if (copy) fCopies[{source, copy.GetDataBase()}] = copy.GetUID();
    }

private:
    std::map<std::pair<UIDRef, IDataBase*>, UID> fCopies;
};

const BossTable kBosses{{kSessionBoss, {Host<ImportService>(), Host<ImportedUIDMap>()}}};

/// Converts the references within `value`, and answers whether all of them have a counterpart.
template <class Converter>
bool ConvertReferences(AttributeValue& value, Converter convertOne) {
    if (auto* uid = std::get_if<UID>(&value)) return convertOne(*uid);
    if (auto* uids = std::get_if<std::vector<UID>>(&value)) return std::ranges::all_of(*uids, convertOne);
    if (auto* strokeType = std::get_if<StrokeTypeValue>(&value)) return convertOne(strokeType->customStyle);
    return true;
}

}  // namespace
}  // namespace standin

AttributeBossList AttributeBossUtilities::ConvertAttributeBossList(IDataBase* source, const AttributeBossList& list,
                                                                   IDataBase* target, WhenMissing whenMissing) {
    const auto importer = QuerySessionInterface<IImportService>();
    const auto convertOne = [&](UID& uid) {
        if (!uid) return true;
        uid = importer->Convert({source, uid}, target, whenMissing);
        return uid != kInvalidUID;
    };

    AttributeBossList converted;
    for (AttributeBossList::Entry entry : list) {
        if (standin::ConvertReferences(entry.value, convertOne)) converted.Set(entry.attribute, std::move(entry.value));
    }
    return converted;
}
