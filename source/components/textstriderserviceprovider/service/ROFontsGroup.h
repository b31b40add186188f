#pragma once

#include "IROSFontGroupsCache.h"

/// CIDs that one font of a group supplies.
struct SuppliedCIDs {
    CIDRange range;
    int32_t font = 0;

    bool operator==(const SuppliedCIDs&) const = default;
};

/// Gives each CID to the first of the fonts that holds it, and CID 0 to none but the first font. Ascending.
std::vector<SuppliedCIDs> AssignCIDs(std::span<const std::vector<CIDRange>> rangesOfFonts);

/// Every font that is added must be CID-keyed.
class CROFontsGroup final : public IROFontsGroup {
public:
    void AddFont(InterfacePtr<IZQFont> font) override { fFonts.push_back(std::move(font)); }
    void Initialize() override;

    int32_t GetFontCount() const override { return static_cast<int32_t>(fFonts.size()); }
    InterfacePtr<IZQFont> QueryFont(int32_t index) const override { return fFonts[index]; }
    InterfacePtr<IZQFont> QueryFirstFont() const override;

    int32_t CheckInitialized() const override;
    int32_t GetRangeCount() const override { return static_cast<int32_t>(GetTable().size()); }
    int32_t GetRangeStart(int32_t index) const override { return GetTable()[index].cid; }
    IZQFont* GetRangeFont(int32_t index) const override { return fFonts[GetTable()[index].font]; }
    int32_t FindRange(int32_t cid) const override;

private:
    struct Entry {
        int32_t cid;
        int32_t font;
    };

    const std::vector<Entry>& GetTable() const;

    std::vector<InterfacePtr<IZQFont>> fFonts;
    std::vector<Entry> fTable;
    bool fInitialized = false;
};
