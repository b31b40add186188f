#pragma once

#include "host/script/IScriptRequestData.h"

/// The styles of one kind in one database, by name.
class IStyleNameTable : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x23F};

    /// kInvalidUID when there is no style of that name. `flags` 0 compares names exactly.
    virtual UID FindByName(const ZQString& name, int32_t flags) const = 0;
};

/// The host's style property utilities, on the utilities boss: the character and paragraph style properties ("crst",
/// "prst") of the objects that carry styles, the find and change preference objects among them.
class IStylePropertyUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x23E};

    /// Reads or sets the style property `property` of `script`. A read gives the style's name ("" for none); a set
    /// takes a name, a style object or nothing. `onPreferences` marks a find or change preference object: the style is
    /// then that of its mode and side (which the host takes from the object's class) in the session's find/change
    /// format.
    virtual ErrorCode AccessStyleProperty(IScriptRequestData* request, IScript* script, const ScriptID& property,
                                          ScriptID propertyValue, bool onPreferences) = 0;
    /// The styles of `styleClass` (ScriptTypes::kObjectStyle, ...) in the database of `script`; nil when there is none.
    virtual InterfacePtr<IStyleNameTable> QueryStyleLookup(IScript* script, const ScriptInfo::RequestContext& context,
                                                           ScriptID styleClass) const = 0;
};
