#pragma once

#include "host/script/ITextScriptUtils.h"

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

/// A new preference object of `objectClass`, on a kPreferencesScriptObjectBoss.
InterfacePtr<IScript> CreatePreferenceObject(ScriptID objectClass);

}  // namespace standin
