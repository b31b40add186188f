#pragma once

#include "host/core/InterfacePtr.h"
#include "host/script/ScriptInfo.h"

class IDataBase;

/// The host's object kinds that scripts address, as IScript::GetObjectType gives them.
namespace ScriptTypes {

inline constexpr ScriptID kApplication{"null"};
inline constexpr ScriptID kDocument{"docu"};
inline constexpr ScriptID kStory{"cflo"};
inline constexpr ScriptID kTextFrame{"txtf"};
inline constexpr ScriptID kTextPath{"cTOP"};
inline constexpr ScriptID kTable{"ctbl"};
inline constexpr ScriptID kCell{"ccel"};
inline constexpr ScriptID kRow{"crow"};
inline constexpr ScriptID kColumn{"ccol"};
inline constexpr ScriptID kText{"ctxt"};
inline constexpr ScriptID kXMLElement{"cXML"};
/// Any page item that is no text frame.
inline constexpr ScriptID kPageItem{"pgit"};
inline constexpr ScriptID kSwatch{"swat"};
inline constexpr ScriptID kCharacterStyle{"ChSt"};
inline constexpr ScriptID kParagraphStyle{"PaSt"};
inline constexpr ScriptID kObjectStyle{"ObSt"};

}  // namespace ScriptTypes

/// The boss of the objects that stand for a preference object, such as the find preferences of a mode. Their class
/// (IScript::GetScriptClass) tells which one.
inline constexpr ClassID kPreferencesScriptObjectBoss{0x770A};

/// What a script sees of an object. It is on the object's own boss (the application's on the session, a document's on
/// the document, a story's on the story, a page item's on the item), so the object's other interfaces are a query away:
///
///     InterfacePtr<ITextModel> story(target);     // nil unless the target is a story
///     IDataBase* db = target->GetDataBase(request->GetRequestContext());
///
/// Text objects and preference objects are bosses of their own, made for a request.
class IScript : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x7703};

    /// One of ScriptTypes, or the class of a preference object.
    virtual ScriptID GetObjectType(const ScriptInfo::RequestContext& context) const = 0;
    bool IsObjectOfType(ScriptID type, const ScriptInfo::RequestContext& context) const {
        return GetObjectType(context) == type;
    }
    /// The class under which the object is known: its type, or for a preference object its class ("cFTP").
    virtual ScriptID GetScriptClass(const ScriptInfo::RequestContext& context) const = 0;
    /// Where the object lives: its document's database, or the workspace's for the application and its preferences.
    virtual IDataBase* GetDataBase(const ScriptInfo::RequestContext& context) const = 0;
};
