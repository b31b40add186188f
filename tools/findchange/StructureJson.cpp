/*
 * Builds XML elements in a document from a JSON description and writes such a description back
 * from an element. ReadStructure and WriteStructure recurse over `children`, while ReadContent and
 * PutContent deal with the story, table or cell that an element is tied to. The `id` that
 * ReadStructure gives to an element is the name that WriteStructure looks up.
 */
#include "StructureJson.h"

#include "Names.h"
#include "host/core/Session.h"
#include "host/database/IDataBase.h"
#include "host/layout/IDocument.h"
#include "xml/DocumentStructure.h"

namespace {

XMLContentReference ReadContent(const JsonView& description, const UIDRef& document) {
    const std::optional<JsonView> tableID = description.Optional("table");
    if (!tableID) {
        description.AllowOnly({"tag", "id", "children", "story"});
        const std::optional<JsonView> storyID = description.Optional("story");
        // Without `table` and `story` the element gets an invalid reference, that is, no content.
        return XMLContentReference(storyID ? FindStory(document, *storyID) : kInvalidUIDRef);
    }
    description.AllowOnly({"tag", "id", "children", "table", "cell"});
    const UIDRef table = FindNamed(NameKind::kTable, document, *tableID);
    const std::optional<JsonView> cell = description.Optional("cell");
    if (!cell) return XMLContentReference(table);

    const std::vector<JsonView> address = cell->AsArray();
    if (address.size() != 2) cell->Fail("expected a row and a column");
    const GridArea whole = InterfacePtr<ITableModel>(table)->GetTotalArea();
    // The area's bottom and right lie one past the end: with a bottomRow of 3 and a rightColumn of
    // 2, [2, 1] is the last cell.
    return XMLContentReference(table, GridAddress{address[0].AsIntWithin(0, whole.bottomRow - 1),
                                                  address[1].AsIntWithin(0, whole.rightColumn - 1)});
}

/// Leaves out content that has been deleted.
void PutContent(Json& description, const XMLContentReference& content) {
    const UIDRef& object = content.GetUIDRef();
    if (!object.ExistsInDB()) return;
    if (content.IsTable() || content.IsTableCell()) description["table"] = GetName(object);
    if (content.IsTableCell()) description["cell"] = {content.GetGridArea().topRow, content.GetGridArea().leftColumn};
    const InterfacePtr<IStoryList> stories(object.GetDataBase()->GetRoot());
    // A negative index means that the object is not a story of the document, as with a table,
    // which is written above.
    if (stories->GetStoryIndex(object.GetUID()) >= 0) description["story"] = GetName(object);
}

}  // namespace

UIDRef ReadTag(const JsonView& name, IDataBase* database) {
    // Adds the tag to the database if it is not there yet, so reading a description can change the
    // document.
    const UID tag = UtilsBoss::QueryUtils<IXMLUtils>()->FindOrCreateTag(database, name.AsString());
    if (!tag) name.Fail("XML allows no such name");
    return {database, tag};
}

UID ReadStructure(const JsonView& description, const UIDRef& document) {
    std::vector<UID> children;
    if (const std::optional<JsonView> list = description.Optional("children")) {
        // Children come first because CreateStructureElement takes their finished UIDs.
        for (const JsonView& child : list->AsArray()) children.push_back(ReadStructure(child, document));
    }
    const UIDRef tag = ReadTag(description.Required("tag"), document.GetDataBase());
    const UIDRef element =
        standin::CreateStructureElement(tag, ReadContent(description, document), std::move(children));
    if (const std::optional<JsonView> id = description.Optional("id")) GiveName(NameKind::kElement, element, *id);
    return element.GetUID();
}

Json WriteStructure(const UIDRef& ref) {
    const InterfacePtr<IXMLElement> element(ref);
    Json description{{"tag", GetResourceName({ref.GetDataBase(), element->GetTagUID()})}};
    if (const ZQString id = GetName(ref); !id.empty()) description["id"] = id;
    PutContent(description, element->GetContentReference());
    // A leaf gets no `children` field, which ReadStructure reads as an empty list.
    for (const UID child : element->GetChildren())
        description["children"].push_back(WriteStructure({ref.GetDataBase(), child}));
    return description;
}
