#pragma once

#include "host/script/ITextScriptUtils.h"
#include "host/text/ITextRangeSource.h"

namespace standin {

/// The range behind a text object, set once when the object is made.
class TextScriptRange final : public CZQUnknown<ITextScriptRange> {
public:
    using CZQUnknown::CZQUnknown;

    InterfacePtr<ITextModel> QueryTextModel() const override { return InterfacePtr<ITextModel>(fStory); }
    RangeData GetRange() const override { return fRange; }

    void Set(const UIDRef& story, RangeData range) {
        fStory = story;
        fRange = range;
    }

private:
    UIDRef fStory;
    RangeData fRange;
};

/// The cells of a table, set once when the object is made.
class TableCellsSource final : public CZQUnknown<ITextRangeSource> {
public:
    using CZQUnknown::CZQUnknown;

    std::optional<Quillara::TextRange> First() override {
        fNext = 0;
        return Next();
    }
    std::optional<Quillara::TextRange> Next() override {
        if (fNext >= fRanges.size()) return std::nullopt;
        return fRanges[fNext++];
    }

    void Set(const UIDRef& table, GridArea cells);
    const UIDRef& GetTable() const { return fTable; }
    const GridArea& GetCells() const { return fCells; }

private:
    UIDRef fTable;
    GridArea fCells;
    std::vector<Quillara::TextRange> fRanges;
    size_t fNext = 0;
};

/// A new preference object of `objectClass`, on a kPreferencesScriptObjectBoss.
InterfacePtr<IScript> CreatePreferenceObject(ScriptID objectClass);

}  // namespace standin
