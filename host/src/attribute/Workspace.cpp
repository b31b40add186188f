#include "attribute/Workspace.h"

#include <map>

#include "core/BossTable.h"
#include "core/StringTable.h"
#include "host/command/UndoLog.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"

namespace standin {
namespace {

class Resource final : public CZQUnknown<IResource> {
public:
    using CZQUnknown::CZQUnknown;

    ResourceKind GetKind() const override { return fKind; }
    const ZQString& GetName() const override { return fName; }

    void SetUp(ResourceKind kind, std::string_view name) {
        fKind = kind;
        fName = name;
    }

private:
    ResourceKind fKind = ResourceKind::kSwatch;
    ZQString fName;
};

class StyleAttributes final : public CZQUnknown<IStyleAttributes> {
public:
    using CZQUnknown::CZQUnknown;

    const AttributeBossList& GetAttributes() const override { return fAttributes; }
    void SetAttributes(AttributeBossList attributes) override {
        PreDirty(this, fAttributes);
        fAttributes = std::move(attributes);
    }

private:
    AttributeBossList fAttributes;
};

class Swatch final : public CZQUnknown<ISwatch> {
public:
    using CZQUnknown::CZQUnknown;

    const SwatchColor& GetColor() const override { return fColor; }
    void SetColor(const SwatchColor& color) override {
        PreDirty(this, fColor);
        fColor = color;
    }

private:
    SwatchColor fColor;
};

ClassID BossOf(ResourceKind kind) {
    // clang-format off
    switch (kind) {
        case ResourceKind::kSwatch:         return kSwatchBoss;
        case ResourceKind::kCharacterStyle:
        case ResourceKind::kParagraphStyle:
        case ResourceKind::kObjectStyle:    return kStyleBoss;
        case ResourceKind::kFontFamily:     return kFontFamilyBoss;
        case ResourceKind::kLanguage:       return kLanguageBoss;
        default:                            return kPlainResourceBoss;
    }
    // clang-format on
}

/// Its lists only grow: an object whose creation was undone is left out because its UID is not valid.
class Workspace final : public CZQUnknown<IWorkspace> {
public:
    using CZQUnknown::CZQUnknown;

    UID Find(ResourceKind kind, std::string_view name) const override {
        const IDataBase* database = GetDataBase(this);
        for (auto [entry, last] = fByName.equal_range({kind, ZQString(name)}); entry != last; ++entry) {
            if (database->IsValidUID(entry->second)) return entry->second;
        }
        return kInvalidUID;
    }

    std::vector<UID> List(ResourceKind kind) const override {
        const IDataBase* database = GetDataBase(this);
        std::vector<UID> uids;
        for (auto [entry, last] = fByKind.equal_range(kind); entry != last; ++entry) {
            if (database->IsValidUID(entry->second)) uids.push_back(entry->second);
        }
        return uids;
    }

    UID FindOrCreate(ResourceKind kind, std::string_view name) override {
        if (const UID existing = Find(kind, name)) return existing;
        IDataBase* database = GetDataBase(this);
        const UID uid = database->NewUID(BossOf(kind));
        if (!uid) return kInvalidUID;
        InterfacePtr<Resource>(database, uid)->SetUp(kind, name);
        fByKind.emplace(kind, uid);
        if (!name.empty()) fByName.emplace(std::pair(kind, ZQString(name)), uid);
        return uid;
    }

    UID GetRootStyle(ResourceKind styleKind) const override {
        // The root style is the first of its kind.
        const auto first = fByKind.lower_bound(styleKind);
        return first != fByKind.end() && first->first == styleKind ? first->second : kInvalidUID;
    }

private:
    std::multimap<ResourceKind, UID> fByKind;
    std::multimap<std::pair<ResourceKind, ZQString>, UID> fByName;
};

const BossTable kBosses{
    {kWorkspaceBoss, {Host<Workspace>()}},
    {kDocWorkspaceBoss, {Host<Workspace>()}},
    {kSwatchBoss, {Host<Resource>(), Host<Swatch>()}},
    {kStyleBoss, {Host<Resource>(), Host<StyleAttributes>()}},
    {kFontFamilyBoss, {Host<Resource>()}},
    {kLanguageBoss, {Host<Resource>()}},
    {kPlainResourceBoss, {Host<Resource>()}},
};

const StringTable kStrings{{"NormalParagraphStyle", kNormalParagraphStyleName}};

constexpr std::pair<std::string_view, SwatchColor> kBuiltInSwatches[] = {
    {kNoneSwatchName, {SwatchColor::Type::kNone}},
    {kPaperSwatchName, {SwatchColor::Type::kColor, {0, 0, 0, 0}}},
    {kBlackSwatchName, {SwatchColor::Type::kColor, {0, 0, 0, 100}}},
};

constexpr std::pair<ResourceKind, std::string_view> kBuiltInResources[] = {
    {ResourceKind::kCharacterStyle, kRootCharacterStyleName},
    {ResourceKind::kParagraphStyle, kRootParagraphStyleName},
    {ResourceKind::kParagraphStyle, kNormalParagraphStyleName},
    {ResourceKind::kObjectStyle, kRootObjectStyleName},
    {ResourceKind::kFontFamily, kDefaultFontFamilyName},
    {ResourceKind::kLanguage, kDefaultLanguageName},
};

}  // namespace

UIDRef CreateWorkspace(IDataBase* database, ClassID workspaceBoss) {
    const UIDRef ref(database, database->NewUID(workspaceBoss));
    if (!database->GetRootUID()) database->SetRootUID(ref.GetUID());

    const InterfacePtr<IWorkspace> workspace(ref);
    for (const auto& [name, color] : kBuiltInSwatches) {
        InterfacePtr<ISwatch>(database, workspace->FindOrCreate(ResourceKind::kSwatch, name))->SetColor(color);
    }
    for (const auto& [kind, name] : kBuiltInResources) workspace->FindOrCreate(kind, name);
    return ref;
}

}  // namespace standin

InterfacePtr<IWorkspace> QueryWorkspaceOf(IDataBase* database) {
    if (!database) return nullptr;
    const InterfacePtr<IDocument> document(database->GetRoot());
    return InterfacePtr<IWorkspace>(document ? document->GetDocWorkspace() : database->GetRoot());
}

ZQString GetResourceName(const UIDRef& resource) {
    const InterfacePtr<IResource> named(resource);
    return named ? named->GetName() : ZQString();
}
