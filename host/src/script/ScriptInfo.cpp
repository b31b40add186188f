/*
 * Answers questions about script metadata: the engine a context belongs to, a property's entry and
 * a type's display name.
 */
#include "host/script/ScriptInfo.h"

#include <algorithm>

#include "host/script/IScriptEngine.h"

InterfacePtr<IScriptEngine> ScriptInfo::EngineContext::QueryScriptEngine() const {
    return InterfacePtr<IScriptEngine>::Share(fEngine);
}

const ScriptInfo::PropertyEntry* ScriptInfo::ObjectScriptElement::FindProperty(ScriptID property) const {
    const auto found = std::ranges::find(fProperties, property, &PropertyEntry::id);
    return found == fProperties.end() ? nullptr : &*found;
}

ZQString ScriptInfo::TypeInfo::GetTypeAsString(const ObjectScriptElement* /*target*/, int32_t count) const {
    const ZQString name = fElement == kNothingTypeElement ? ZQString("NothingEnum") : fElement.ToString();
    // Either the caller's count or the type's own makes it an array when above one; 1 and 1 give
    // the plain name.
    return count > 1 || fCount > 1 ? "Array of " + name : name;
}
