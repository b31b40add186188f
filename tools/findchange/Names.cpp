/*
 * Gives each document a table that leads from a kind and a name to an object's UID, and from the
 * UID back to the name. The table sits on the root of the database, so that an object of the
 * document reaches it through its own database. GiveName refuses a name that is taken,
 * GiveFreeName tries numbers until one is free, and FindNamed turns a requested id back into an
 * object. Documents themselves go by their index in the workbench's list.
 */
#include "Names.h"

#include <map>
#include <unordered_map>

#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"

namespace {

constexpr std::pair<std::string_view, NameKind> kKindNames[] = {
    {"story", NameKind::kStory},
    {"item", NameKind::kItem},
    {"table", NameKind::kTable},
    {"element", NameKind::kElement},
};

/// On a document.
class NameTable final : public CZQUnknown<IZQUnknown> {
public:
    static constexpr ZQIID kIID{0xF001};

    using CZQUnknown::CZQUnknown;

    // The insertion is both the test and the claim: a name already taken within its kind leaves
    // both maps as they were.
    bool Add(NameKind kind, const ZQString& name, UID object) {
        if (!fObjects[kind].emplace(name, object).second) return false;
        fNames[object] = name;
        return true;
    }

    UID Find(NameKind kind, const ZQString& name) {
        const auto found = fObjects[kind].find(name);
        return found == fObjects[kind].end() ? kInvalidUID : found->second;
    }

    ZQString GetName(UID object) const {
        const auto found = fNames.find(object);
        return found == fNames.end() ? ZQString() : found->second;
    }

private:
    std::map<NameKind, std::unordered_map<ZQString, UID>> fObjects;
    std::unordered_map<UID, ZQString> fNames;
};

const standin::BossTable kBosses{{kDocumentBoss, {standin::Host<NameTable>()}}};

InterfacePtr<NameTable> QueryNames(const UIDRef& object) {
    // A null `object` leads to no table, which GetName and FindNamed allow for; GiveName and
    // GiveFreeName do not, and need an object in a document.
    return InterfacePtr<NameTable>(object ? object.GetDataBase()->GetRoot() : kInvalidUIDRef);
}

}  // namespace

void GiveName(NameKind kind, const UIDRef& object, const JsonView& id) {
    if (id.AsString().empty()) id.Fail("an id cannot be empty");
    if (!QueryNames(object)->Add(kind, id.AsString(), object.GetUID())) {
        id.Fail("there is another " + ZQString(NameOf(kind, kKindNames)) + " \"" + id.AsString() + "\"");
    }
}

void GiveFreeName(NameKind kind, const UIDRef& object, const ZQString& wanted) {
    const InterfacePtr<NameTable> names = QueryNames(object);
    ZQString name = wanted;
    // If "main" is taken this tries "main2", then "main3"; the Add that succeeds has already
    // claimed the name.
    for (int32_t number = 2; !names->Add(kind, name, object.GetUID()); ++number) name = wanted + std::to_string(number);
}

ZQString GetName(const UIDRef& object) {
    const InterfacePtr<NameTable> names = QueryNames(object);
    return names ? names->GetName(object.GetUID()) : ZQString();
}

UIDRef FindNamed(NameKind kind, const UIDRef& document, const JsonView& id) {
    const InterfacePtr<NameTable> names = QueryNames(document);
    const UIDRef object(document.GetDataBase(), names ? names->Find(kind, id.AsString()) : kInvalidUID);
    // Names are not taken out of the table, so one may lead to an object that is gone; that counts
    // as not found, like an unknown name.
    if (!object.ExistsInDB())
        id.Fail("there is no " + ZQString(NameOf(kind, kKindNames)) + " \"" + id.AsString() + "\"");
    return object;
}

UIDRef GetRequestedDocument(const Workbench& workbench, const JsonView& request) {
    const std::optional<JsonView> field = request.Optional("document");
    if (!field) {
        const UIDRef front = QuerySessionInterface<IDocumentList>()->GetFrontDocument();
        if (!front) throw InputError("no document is open");
        return front;
    }
    const int32_t number = field->AsInt();
    // With three documents in the list, 0 to 2 pass, unless that document no longer exists.
    if (number < 0 || number >= Length(workbench.documents) || !workbench.documents[number].ExistsInDB()) {
        field->Fail("document " + std::to_string(number) + " is not open");
    }
    return workbench.documents[number];
}

int32_t GetDocumentNumber(const Workbench& workbench, const UIDRef& object) {
    // Databases are compared, not objects, so an object anywhere inside a document finds its
    // number.
    const auto found = std::ranges::find(workbench.documents, object.GetDataBase(), &UIDRef::GetDataBase);
    return found == workbench.documents.end() ? -1 : static_cast<int32_t>(found - workbench.documents.begin());
}
