#pragma once

#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/script/ScriptID.h"

class IScriptEngine;

/// What the runtime knows of the object model that a request works in.
namespace ScriptInfo {

/// The engine that runs a script.
class EngineContext {
public:
    EngineContext() = default;
    explicit EngineContext(IScriptEngine* engine) : fEngine(engine) {}

    /// Nil when the request belongs to no engine.
    InterfacePtr<IScriptEngine> QueryScriptEngine() const;

private:
    IScriptEngine* fEngine = nullptr;
};

/// Travels with every request: for which engine and which version of the object model it is made.
struct RequestContext {
    FormatID version = kDefaultScriptVersion;
    EngineContext engine;

    FormatID GetVersion() const { return version; }
};

/// One property or method that an object kind offers, under its name in the scripting language.
struct ScriptElement {
    ScriptID id;
    ZQString name;

    const ZQString& GetName(const RequestContext&) const { return name; }
};

/// A property as the object model declares it. `element` is nil for one that the model lists without describing it.
struct PropertyEntry {
    ScriptID id;
    const ScriptElement* element = nullptr;
};

/// What the object model says of the object kind that a request goes to.
class ObjectScriptElement {
public:
    ObjectScriptElement(ScriptID objectType, ZQString name, std::vector<PropertyEntry> properties)
        : fType(objectType), fName(std::move(name)), fProperties(std::move(properties)) {}

    ScriptID GetType() const { return fType; }
    const ZQString& GetName() const { return fName; }
    /// Nil when the kind has no such property.
    const PropertyEntry* FindProperty(ScriptID property) const;

private:
    ScriptID fType;
    ZQString fName;
    std::vector<PropertyEntry> fProperties;
};

/// The type of a value, as the messages name it.
class TypeInfo {
public:
    /// `element` is a host type element such as kNothingTypeElement; `count` how many values are meant.
    TypeInfo(ScriptID element, int32_t count) : fElement(element), fCount(count) {}

    /// Binds the type to an object kind; nil leaves it unbound.
    void Format(const ObjectScriptElement* objectElement) { fObject = objectElement; }
    ZQString GetTypeAsString(const ObjectScriptElement* target, int32_t count) const;

private:
    ScriptID fElement;
    int32_t fCount;
    const ObjectScriptElement* fObject = nullptr;
};

/// The host type element of "nothing", the one value that resets a whole preference object.
inline constexpr ScriptID kNothingTypeElement{0x77DF};

}  // namespace ScriptInfo
