/*
 * Sorts the font manager's CID-keyed fonts into groups by registry and ordering, and rebuilds them
 * all when a query finds that the manager's change counter has moved.
 */
#include <map>

#include "TextStriderImplementationIDs.h"
#include "host/core/Session.h"
#include "host/font/IFontMgr.h"
#include "plugins/FactoryRecord.h"
#include "service/ROFontsGroup.h"

namespace {

constexpr int32_t kNeverBuilt = -1;

class ROSFontGroupsCache final : public CZQUnknown<IROSFontGroupsCache> {
public:
    using CZQUnknown::CZQUnknown;

    int32_t GetChangeCounter() const override { return fChangeCounter; }

    void RebuildIfChanged() override {
        const auto manager = QuerySessionInterface<IFontMgr>();
        // Without a manager the groups stay as they are.
        if (!manager || manager->GetChangeCounter() == fChangeCounter) return;
        Clear();
        for (const InterfacePtr<IZQFont>& font : manager->QueryFonts()) AddToGroup(font);
        // Only once all fonts are in, because a group ranks its fonts and shares out their CIDs a
        // single time.
        for (const auto& [key, group] : fGroups) group->Initialize();
        fChangeCounter = manager->GetChangeCounter();
    }

    void Clear() override {
        fGroups.clear();
        fChangeCounter = kNeverBuilt;
    }

    // Nil when no font has this collection. The shared pointer keeps a group alive for its holder
    // even after a rebuild drops it from the map.
    std::shared_ptr<const IROFontsGroup> QueryGroup(const ZQString& registry, const ZQString& ordering) override {
        RebuildIfChanged();
        const auto found = fGroups.find(registry + ordering);
        return found == fGroups.end() ? nullptr : found->second;
    }

private:
    void AddToGroup(const InterfacePtr<IZQFont>& font) {
        const CIDInfo* collection = font->GetCIDInfo();
        // Keeps out fonts without CID info, which the ranking in the group reads unchecked.
        if (!collection || collection->registry.empty()) return;
        std::shared_ptr<IROFontsGroup>& group = fGroups[collection->registry + collection->ordering];
        if (!group) group = std::make_shared<CROFontsGroup>();
        group->AddFont(font);
    }

    int32_t fChangeCounter = kNeverBuilt;
    std::map<ZQString, std::shared_ptr<IROFontsGroup>> fGroups;
};

const Factory<ROSFontGroupsCache> kFactory(kROSFontGroupsCacheImpl);

}  // namespace
